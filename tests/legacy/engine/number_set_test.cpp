#include "legacy/engine/number_set.hpp"

#include <vector>

#include <gmock/gmock.h>

namespace morw::legacy {
namespace {

TEST(NumberSet, HoldsSingleNumbersAndInclusiveRanges) {
    constexpr NumberSet numbers{8, {10, 12}, {15, NumberSet::onwards}};
    std::vector<int> held;
    for (int number = -1; number <= 16; ++number) {
        if (numbers.contains(number)) {
            held.push_back(number);
        }
    }
    EXPECT_THAT(held, testing::ElementsAre(8, 10, 11, 12, 15, 16));
    static_assert(NumberSet{{10, 20}}.contains(15) && !NumberSet{10, 20}.contains(15));
}

}  // namespace
}  // namespace morw::legacy
