// Which model the connected device is.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// Asks the device, unless it is an STX device whose model is known, and gives the result code. The outputs are written
/// only on success; some models do not report a version. `connectFirst` is false while a connection is being made: the
/// model then decides the protocol, unless one is forced.
int32_t DeviceTypeEx(Morwick& facade, int32_t* modelCode, int32_t* programVersion, bool connectFirst);

int32_t DeviceType(Morwick& facade, int32_t* modelCode, int32_t* programVersion);
int32_t pReadSoftwareIdAndHardwareId(Morwick& facade, char* softwareId, char* hardwareId);

}  // namespace morw::api
