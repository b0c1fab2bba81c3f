/*
 * Keeps a randomly named temporary folder for an object's lifetime, and reads and writes whole
 * files.
 */
#include "support/temp_folder.hpp"

#include <fstream>
#include <iterator>
#include <random>

namespace test {

TempFolder::TempFolder() {
    std::random_device random;
    // False means that the folder already exists, so another name is drawn.
    do {
        path_ = std::filesystem::temp_directory_path() / ("drivers-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test
