// Which models do what. A model code is the driver's own number, 1 to 46, for a kind of device.
#pragma once

#include "legacy/engine/model_set.hpp"

namespace morw::api {

using legacy::ModelRule;
using legacy::ModelSet;

/// The model code of a device that was not identified, or is of a kind that the driver does not know.
inline constexpr int32_t unknownModel = 46;

namespace models {

// Generations

inline constexpr ModelSet firstGeneration{{1, 3}, 5, 6};
/// Driven by text frames unless a protocol is forced.
inline constexpr ModelSet speakStx{{15, 45}};
/// Take some requests as text frames even while they are driven by byte commands.
inline constexpr ModelSet understandTextFrames{{15, ModelSet::onwards}};
inline constexpr ModelSet online{{29, ModelSet::onwards}};

// Connection and status

/// Have no status bytes of their own; the driver composes them from the status groups.
inline constexpr ModelSet lackStatusBytes{{21, 28}, 37};
inline constexpr ModelSet reportCodePageFlag{{8, 14}};
inline constexpr ModelSet haveCodePageParameter{13, 14};
/// A receipt without items does not take the cancel command.
inline constexpr ModelSet cancelEmptyReceiptByPayment{10, 11, 13, 14};

// Receipts

// Invoices, printouts and reports

// Readouts and settings

// Displays and device services

}  // namespace models

}  // namespace morw::api
