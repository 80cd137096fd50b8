#pragma once
/// Passwords as the stand-in keeps them: salted, and hashed with scrypt.

#include <string>
#include <string_view>

namespace brambek::standin {

// All three throw when the system has no randomness or memory for them.

/// A text that holds a fresh salt and the hash.
std::string hashPassword(std::string_view password);
bool matchesPassword(std::string_view stored, std::string_view password);
/// From the system's generator, since the stand-in's own repeats from its seed.
std::string makePassword();

}  // namespace brambek::standin
