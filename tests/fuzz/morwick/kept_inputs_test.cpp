/*
 * Replays the kept inputs of `morwickTargets` and fails when there are none.
 */
#include "fuzz/morwick/targets.hpp"
#include "fuzz/regressions.hpp"

namespace fuzz {
namespace {

TEST(FuzzFinds, MorwickReadsEveryKeptInput) {
    EXPECT_GT(runKeptInputs(morwickTargets), 0u);
}

}  // namespace
}  // namespace fuzz
