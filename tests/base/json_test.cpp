/*
 * Checks how Json reads, refuses and writes text, how a table is printed from it, and how
 * ErrorLogVars shortens its trails. A value that is absent or does not fit gives an empty
 * optional, never a zero.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include "base/error_log_vars.h"
#include "base/print_table.h"

namespace brambek {
namespace {

TEST(Json, ReadsLenientlyButKeepsAbsentApartFromZero) {
    const Json reply = Json::decode(R"({"coins":"5000000000","zero":0,"rate":1.5,"list":[7,"x"],"on":"1"})");
    EXPECT_EQ(reply["coins"].asInt64(), 5000000000);
    // Too large for a 32-bit int, so it is refused and not cut down.
    EXPECT_FALSE(reply["coins"].asInt());
    EXPECT_EQ(reply["zero"].asInt(), 0);
    // Zero lies outside 1 to 4 and is not moved to the nearest bound.
    EXPECT_FALSE(reply["zero"].asInt(1, 4));
    EXPECT_FALSE(reply["no"]["such"][3].asInt());
    EXPECT_FALSE(reply["rate"].asInt());
    EXPECT_EQ(reply["list"][0].asText(), "7");
    EXPECT_EQ(reply["on"].asBool(), true);
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // A parser that recursed without a limit would exhaust the stack on 100000 open brackets.
    for (const std::string& bad : {std::string(), std::string("{"), std::string("1 2"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::parse(bad));
    }
}

TEST(Json, WritesInOrderWithPlainDecimals) {
    Json message = Json::object({{"z", 1}, {"a", Json::array({1.5, 2.0, true, nullptr})}, {"t", "я\"\n\xFF"}});
    message.set("z", 6.7);
    // A key that is set again keeps its place, and the byte FF, which is not UTF-8, becomes
    // U+FFFD.
    EXPECT_EQ(message.dump(), R"({"z":6.7,"a":[1.5,2,true,null],"t":"я\"\n�"})");
    message = message["a"];
    EXPECT_EQ(Json::decode(message.dump()), message);
}

TEST(Json, PrintsAsAnIndentedTable) {
    EXPECT_EQ(formatTable(Json::decode(R"({"a":["x"]})"), "reply"), "reply\n\t[a] = table\n\t{\n\t\t[1] = x\n\t}\n");
    EXPECT_EQ(formatTable(5, "reply"), "");
}

TEST(ErrorLogVars, TrailsKeepTheirNewestEnd) {
    ErrorLogVars vars;
    for (int i = 1; i <= 3; ++i) vars.append("turns", i, 2);
    EXPECT_EQ(vars.get("turns").dump(), "[2,3]");
    vars.appendText("log", "old");
    // This text fills the whole limit alone, so "old" has to go.
    vars.appendText("log", std::string(ErrorLogVars::maxTrailCharacters, 'x'));
    EXPECT_EQ(vars.get("log").asText()->front(), 'x');
}

}  // namespace
}  // namespace brambek
