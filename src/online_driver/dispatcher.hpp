// One call of qrel_ioctrl: the command, and around it the steps that the flags ask for.
#pragma once

#include "online_driver/online_fdev.hpp"

namespace quorel {

constexpr int commandSucceeded = 0;
constexpr int commandFailed = -1;

/// One of the two results above, or the printer's error number.
int dispatch(OnlineFDev& device, int code, void* data, int size, int flags);

}  // namespace quorel
