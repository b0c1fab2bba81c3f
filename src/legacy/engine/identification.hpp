// Fills `LegacyDeviceData` from the device. Each function gives true on success; a failure leaves its code in
// `LegacyErrorByte`. All but `IdentifyLegacyDevice` answer from the record once their item is known.
#pragma once

#include <cstdint>

#include "legacy/engine/device_data.hpp"

namespace morw::legacy {

/// Asks an STX device for its model, firmware, group and status. Items read before a fault keep their new values.
bool IdentifyLegacyDevice();

bool IdentifyDeviceModel();
bool IdentifyFirmwareVersion();
bool IdentifyFirmwareVariant();

// From the device's parameter blocks (flag 48 from the second, the rest from the first); where a block does not say,
// a usual value, for the line width the model's. With text frames only the line width and the record size can be had,
// both from the model.
bool ReadLineWidth();
bool ReadParameter52();
bool ReadLastRecordNumber();
/// Fills `recordSize` when the device is identified with text frames, else `recordLastByte`.
bool ReadRecordSize();
bool ReadParameterFlag48();

bool ReadLegacyUniqueNumber();

/// Treats the device as `model` from now on. A firmware version below 100 is raised by 100 to mark that.
bool ForceDeviceType(int32_t model);
/// `ForceDeviceType(to)` when the device is model `from`.
bool ReplaceDeviceType(int32_t from, int32_t to);
/// Treats the successors of models 107 and 102 as those models.
bool NormaliseDeviceType();

/// Sets `LegacyCounterCommand`; false, without an error, for a model that has no such command.
bool SelectReportCounterCommand();

}  // namespace morw::legacy
