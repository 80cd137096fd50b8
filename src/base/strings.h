#pragma once
/// Helpers for UTF-8 text. A byte that is not valid UTF-8 counts as one character and is kept as it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brambek {

/// `text` without ASCII white space at either end. The result points into `text`.
std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones included: "a,,b" gives three, "" gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The runs of characters between white space.
std::vector<std::string> splitWords(std::string_view text);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Both arguments are plain text, and what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);

bool contains(std::string_view text, std::string_view part);

std::size_t utf8Length(std::string_view text);

/// Up to `count` characters from the zero-based character `first`.
std::string utf8Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

/// Each character as a text of its own.
std::vector<std::string> utf8Characters(std::string_view text);

/// Code points; an invalid byte becomes U+FFFD.
std::u32string utf8Decode(std::string_view text);
std::string utf8Encode(std::u32string_view codePoints);

/// Case changes for Latin (with Latin-1) and Cyrillic letters.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

}  // namespace brambek
