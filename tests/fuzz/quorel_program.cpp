/*
 * Defines `programTargets`; without `extern` the const would have internal linkage.
 */
#include "fuzz/quorel/targets.hpp"

namespace fuzz {

extern const std::span<const Target> programTargets = quorelTargets;

}  // namespace fuzz
