// Runs the kept inputs of fuzz targets: every file under regressions/<target>/ and seeds/<target>/.
#pragma once

#include <filesystem>
#include <span>

#include <gtest/gtest.h>

#include "fuzz/fuzz_target.hpp"
#include "support/temp_folder.hpp"

namespace fuzz {

/// Gives how many inputs there were, so that a test sees that it found the folders.
inline size_t runKeptInputs(std::span<const Target> targets) {
    size_t count = 0;
    for (const Target& target : targets) {
        for (const char* kind : {"regressions", "seeds"}) {
            const std::filesystem::path folder = std::filesystem::path(FUZZ_FOLDER) / kind / target.name;
            if (!std::filesystem::is_directory(folder)) {
                continue;
            }
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                SCOPED_TRACE(entry.path().string());
                const std::string bytes = test::readFile(entry.path());
                target.run({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
                ++count;
            }
        }
    }
    return count;
}

}  // namespace fuzz
