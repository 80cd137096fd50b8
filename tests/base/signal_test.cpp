/*
 * Checks that a signal survives listeners that drop, add or destroy things in the middle of an
 * emit.
 */
#include "base/signal.h"

#include <gtest/gtest.h>

namespace brambek {
namespace {

TEST(Signal, ListenersDieWithTheirOwnerAlsoDuringAnEmit) {
    Signal<int> signal;
    Scope first, second;
    std::string heard;
    signal.connect(first, [&](int) {
        heard += "a";
        second.reset();
        signal.connect(second, [&](int) { heard += "c"; });
        signal.disconnect(first);
    });
    signal.connect(second, [&](int) { heard += "b"; });
    signal.emit(1);
    // "b" was dropped before its turn, and "c", connected during the emit, waits for the next one.
    EXPECT_EQ(heard, "a");
    signal.emit(2);
    EXPECT_EQ(heard, "ac");
}

TEST(Signal, MayBeDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    Owner owner;
    int calls = 0;
    signal->connect(owner, [&] {
        // The closure must outlive the signal that held it, since it still counts afterwards.
        signal.reset();
        ++calls;
    });
    signal->connect(owner, [&] { ++calls; });
    signal->emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace brambek
