#include "fuzz/morwick/targets.hpp"
#include "fuzz/regressions.hpp"

namespace fuzz {
namespace {

TEST(FuzzFinds, MorwickReadsEveryKeptInput) {
    runKeptInputs(morwickTargets);
}

}  // namespace
}  // namespace fuzz
