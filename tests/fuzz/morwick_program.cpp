/*
 * Defines `programTargets`; without `extern` the const would have internal linkage.
 */
#include "fuzz/morwick/targets.hpp"

namespace fuzz {

extern const std::span<const Target> programTargets = morwickTargets;

}  // namespace fuzz
