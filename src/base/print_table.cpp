/*
 * Turns a nested record into indented text, calling itself one level deeper for each table inside
 * a table, and can send the result to the log.
 */
#include "base/print_table.h"

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"

namespace brambek {
namespace {

bool isTable(const Json& value) {
    return value.isObject() || value.isArray();
}

}  // namespace

std::string formatTable(const Json& table, std::string_view label, std::size_t level) {
    if (!isTable(table)) return {};
    const std::string indent(level, '\t');
    std::string lines = label.empty() ? "" : std::string(label) + '\n';
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Json& value = table.items()[i];
        // An object shows its keys, while an array counts from 1, so its first element prints as
        // [1].
        lines += fmt::format("{}[{}] = {}\n", indent, table.isObject() ? table.keys()[i] : toText(i + 1),
                             isTable(value) ? "table" : value.asText().value_or(value.dump()));
        // At level 1 the braces get one tab and the inner entries two.
        if (isTable(value)) lines += fmt::format("{0}{{\n{1}{0}}}\n", indent, formatTable(value, {}, level + 1));
    }
    return lines;
}

void printTable(const Json& table, std::string_view label) {
    if (isTable(table)) logInfo("{}", formatTable(table, label));
}

}  // namespace brambek
