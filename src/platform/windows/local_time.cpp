/*
 * Reads the local wall-clock time in one call, so that its fields belong together.
 */
#include <windows.h>

#include "platform/clock.hpp"

namespace platform {

LocalTime localTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace platform
