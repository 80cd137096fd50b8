// The libFuzzer entry of one harness, which the build names.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/harnesses.h"

namespace {

void (*chosen)(std::string_view) = nullptr;

}  // namespace

// libFuzzer calls this once before the first input, so a matching name has already set the
// function that LLVMFuzzerTestOneInput calls.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const auto& harness : brambek::fuzz::harnesses()) {
        if (harness.name == BRAMBEK_FUZZ_HARNESS) chosen = harness.run;
    }
    return chosen ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
