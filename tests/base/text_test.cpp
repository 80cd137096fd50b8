/*
 * Checks the text helpers at their edges: numbers, UTF-8, splitting, digests, Base64 and forms.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/form.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace brambek {
namespace {

using Texts = std::vector<std::string>;

TEST(Numbers, OnlyWholeFiniteDecimalsParse) {
    for (const char* bad : {"", " ", "12px", "1,5", "nan", "inf", "0x10", "+-1", "1e999"}) {
        EXPECT_FALSE(parseNumber(bad)) << bad;
    }
    EXPECT_EQ(parseNumber(" -1.5\n"), -1.5);
    EXPECT_EQ(parseInt("+12.0"), 12);
    EXPECT_FALSE(parseInt("12.5"));
    EXPECT_FALSE(parseInt("3000000000"));
    // This is 2^53 + 1, which a double cannot hold; a detour through one would give a number
    // ending in 992.
    EXPECT_EQ(parseInt64("9007199254740993"), 9007199254740993);
    // One more than the largest 64-bit integer.
    EXPECT_FALSE(parseInt64("9223372036854775808"));
}

TEST(Numbers, TextHasNoExponent) {
    EXPECT_EQ(toText(6.7), "6.7");
    EXPECT_EQ(toText(1e15), "1000000000000000");
    EXPECT_EQ(toText(1e-7), "0.0000001");
    EXPECT_EQ(toText(-0.0), "0");
    EXPECT_EQ(toFixed(2.5, 2), "2.50");
}

TEST(Strings, CountCharactersAndSurviveBrokenBytes) {
    // The characters take 2, 2, 3 and 4 bytes, so counting bytes would give 11.
    EXPECT_EQ(utf8Length("Ёж♠😀"), 4u);
    EXPECT_EQ(utf8Substring("Ёж♠😀", 1, 2), "ж♠");
    EXPECT_EQ(utf8Substring("ab", 5), "");
    // The sign ÷ sits among the accented letters in Unicode but has no capital, and the lone first
    // byte of a pair stays as it is.
    EXPECT_EQ(toUpper("ёжик é÷z\xD0"), "ЁЖИК É÷Z\xD0");
    EXPECT_EQ(toLower("ЁЖИК Z"), "ёжик z");
    EXPECT_EQ(utf8Decode("a\xFFя"), U"a\uFFFDя");
}

TEST(Strings, SplitAndReplace) {
    EXPECT_EQ(split("a,,b,", ","), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(splitWords("  a \n bc "), (Texts{"a", "bc"}));
    // The replacement contains the pattern, so a search that resumed inside it would never end.
    EXPECT_EQ(replaceAll("%n and %n", "%n", "%n%n"), "%n%n and %n%n");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hmacMd5Hex("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(base64Encode("foob"), "Zm9vYg==");
    EXPECT_EQ(base64Decode("Zm9vYmE="), "fooba");
    // In turn: a wrong length, a foreign character, padding in the middle, and nothing but
    // padding.
    for (const char* bad : {"Zm9", "Zm!v", "Z=9v", "===="}) EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(Form, AValueCannotAddAField) {
    const Form form{{"name", "я &admin=1+%"}, {"empty", ""}};
    EXPECT_EQ(form.encode(), "name=%D1%8F+%26admin%3D1%2B%25&empty=");
    EXPECT_EQ(Form::decode(form.encode()), form);
    // Broken escapes stay as written, an empty pair is skipped, and a name without "=" gets an
    // empty value.
    EXPECT_EQ(Form::decode("a=1+%zz%4&&b"), (Form{{"a", "1 %zz%4"}, {"b", ""}}));
}

}  // namespace
}  // namespace brambek
