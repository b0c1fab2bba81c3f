// Where the libraries keep their files.
#pragma once

#include <filesystem>

namespace platform {

/// Holds config.txt and logs/: C:\TAVEX\morwick on Windows, elsewhere $MORWICK_HOME or /var/lib/morwick.
std::filesystem::path morwickFolder();

/// C:\Log on Windows, elsewhere /var/log/quorel.
std::filesystem::path quorelLogFolder();

}  // namespace platform
