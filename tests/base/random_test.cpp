/*
 * Checks that a seed fixes the sequence, and that draws reach both ends of their range and
 * shuffles favour no order.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace brambek {
namespace {

TEST(Random, ASeedAlwaysMeansTheSame) {
    EXPECT_EQ(Random(0).next(), 0xE220A8397B1DCDAFu);
}

TEST(Random, CoversRangesAndOrdersEvenly) {
    Random random(1);
    std::set<int> drawn;
    std::map<std::array<int, 3>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        drawn.insert(random.between(-1, 1));
        std::array items{1, 2, 3};
        random.shuffle(items);
        ++orders[items];
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    ASSERT_EQ(orders.size(), 6u);
    // Three items have 6 orders, so 6000 shuffles give about 1000 of each.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace brambek
