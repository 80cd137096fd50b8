/// A nested record written out line by line, for looking into a reply on the console.
#pragma once

#include <string>
#include <string_view>

namespace brambek {

class Json;

/// One "[key] = value" a line, `level` tabs in, with nested records between braces. Empty for a plain value.
std::string formatTable(const Json& table, std::string_view label = {}, std::size_t level = 1);

/// Writes the same to the log.
void printTable(const Json& table, std::string_view label = {});

}  // namespace brambek
