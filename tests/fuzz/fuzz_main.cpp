// The entry of a fuzzing program, which serves the targets of one library. The environment's FUZZ_TARGET names the
// target to run; "list" prints their names.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_target.hpp"

namespace fuzz {

/// Defined beside the program's targets.
extern const std::span<const Target> programTargets;

namespace {

const Target* chosen = nullptr;

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::programTargets) {
        if (name != nullptr && std::string_view(name) == "list") {
            std::printf("%.*s\n", static_cast<int>(target.name.size()), target.name.data());
        } else if (name != nullptr && target.name == name) {
            fuzz::chosen = &target;
        }
    }
    if (fuzz::chosen == nullptr) {
        if (name == nullptr || std::string_view(name) != "list") {
            std::fprintf(stderr, "FUZZ_TARGET names none of the targets; FUZZ_TARGET=list names them\n");
        }
        std::exit(name != nullptr && std::string_view(name) == "list" ? 0 : 2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::chosen->run({data, size});
    return 0;
}
