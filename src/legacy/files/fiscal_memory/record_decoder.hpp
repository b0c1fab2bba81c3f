// Turns the bytes of fiscal-memory records into dates, rates and amounts.
#pragma once

#include "legacy/files/fiscal_memory/record_view.hpp"

namespace morw::legacy {

/// Reads the record if need be and decodes it into the view. A daily report is worked out with the rates that the view
/// holds and is added to its totals. An empty record leaves the view as it is, and so does a damaged one unless the
/// device has the alternate layout. False, with a code in `LegacyErrorByte`, when the device cannot be read.
bool DecodeRecord(uint32_t number, FiscalRecordView& view);

/// Devices with the longer form of unique number record the times of sales and lay out some records differently.
/// `ReadLegacyUniqueNumber` must have succeeded.
bool hasLongUniqueNumber();

}  // namespace morw::legacy
