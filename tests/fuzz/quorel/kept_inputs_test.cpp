#include "fuzz/quorel/targets.hpp"
#include "fuzz/regressions.hpp"

namespace fuzz {
namespace {

TEST(FuzzFinds, QuorelReadsEveryKeptInput) {
    runKeptInputs(quorelTargets);
}

}  // namespace
}  // namespace fuzz
