// What the driver asks and prints on its own account. A step that fails only leaves its fields empty.
#pragma once

#include "online_driver/online_fdev.hpp"

namespace quorel {

PrinterVersion queryPrinterVersion(OnlineFDev& device);

/// Shows the driver's and the printer's versions for four seconds, then prints them with the printer's data.
void printSelfTest(OnlineFDev& device);

}  // namespace quorel
