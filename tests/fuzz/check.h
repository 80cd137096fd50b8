#pragma once
/// How a harness reports a broken promise: as a crash, which both libFuzzer and a test see.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace brambek::fuzz {

inline void check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace brambek::fuzz
