// The host-facing half of the legacy layer as a whole. Beside the text helpers in this folder it has
//
//   numbers/        the number validators, and the readers of dates and times
//   exchange/       data-exchange files: their lines and fields
//   batch/          a file-driven run: its header, port configuration, server commands, trace and report
//   fiscal_memory/  the records of a byte-protocol device's fiscal memory and their printout
//
// Exports lead into the first two. Nothing in the library starts a batch run or a printout.
#pragma once

namespace morw::legacy {

/// Puts all the process-wide state of these folders back to what it is at load. It closes no file.
void resetFiles();

}  // namespace morw::legacy
