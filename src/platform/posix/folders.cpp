#include "platform/folders.hpp"

#include <cstdlib>

namespace platform {

std::filesystem::path morwickFolder() {
    const char* const home = std::getenv("MORWICK_HOME");
    return home != nullptr && *home != '\0' ? home : "/var/lib/morwick";
}

std::filesystem::path quorelLogFolder() {
    return "/var/log/quorel";
}

}  // namespace platform
