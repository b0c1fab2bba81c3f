/*
 * Replays the kept inputs of `quorelTargets` and fails when there are none.
 */
#include "fuzz/quorel/targets.hpp"
#include "fuzz/regressions.hpp"

namespace fuzz {
namespace {

TEST(FuzzFinds, QuorelReadsEveryKeptInput) {
    EXPECT_GT(runKeptInputs(quorelTargets), 0u);
}

}  // namespace
}  // namespace fuzz
