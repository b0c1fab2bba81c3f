/*
 * Reads the process's resident memory and its number of open handles from Linux's `/proc/self`.
 */
#include "process_usage.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bench {

ProcessUsage ProcessUsage::now() {
    ProcessUsage usage;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        // The value is the next word after its key; without such a line `residentKilobytes` stays
        // 0.
        if (key == "VmRSS:") {
            status >> usage.residentKilobytes;
            break;
        }
    }
    // The listing's own handle is among them, every time.
    const std::filesystem::directory_iterator handles("/proc/self/fd");
    usage.openHandles = static_cast<size_t>(std::distance(begin(handles), end(handles)));
    return usage;
}

}  // namespace bench
