// Prints fiscal-memory records, in Polish and in UTF-8, to the output file of a batch run.
#pragma once

#include "legacy/files/fiscal_memory/record_view.hpp"

namespace morw::legacy {

/// The numbers of the latest records of two kinds that have been printed.
struct FiscalReportProgress {
    uint32_t lastRatesRecord = 0;
    uint32_t lastDailyRecord = 0;
};

/// Decodes a record into the view and prints it. Call it with one view and one progress for rising numbers: a daily
/// report uses the rates and the currency before it, and also prints the RAM resets since the previous report.
/// True when the record was printed or has nothing to print; lines written before a failure stay written.
bool FormatRecord(uint32_t number, FiscalRecordView& view, FiscalReportProgress& progress);

}  // namespace morw::legacy
