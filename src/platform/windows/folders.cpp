/*
 * Names two fixed folders by absolute path, without creating them.
 */
#include "platform/folders.hpp"

namespace platform {

std::filesystem::path morwickFolder() {
    return LR"(C:\TAVEX\morwick)";
}

std::filesystem::path quorelLogFolder() {
    return LR"(C:\Log)";
}

}  // namespace platform
