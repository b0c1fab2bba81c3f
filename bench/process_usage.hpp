// What this process holds: resident memory and open handles.
#pragma once

#include <cstddef>

namespace bench {

struct ProcessUsage {
    size_t residentKilobytes = 0;
    size_t openHandles = 0;

    static ProcessUsage now();
};

}  // namespace bench
