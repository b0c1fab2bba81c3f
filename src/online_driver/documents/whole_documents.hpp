// A receipt or an invoice from one record. The printer's totals decide whether it succeeded, not the single frames,
// but a receipt's closing must also have been written whole.
#pragma once

#include "online_driver/online_fdev.hpp"

namespace quorel {

/// Writes what it derives from the lines into the closing record. Sends nothing for a record that it cannot print as
/// given: a count above its array, or a number too long for its slot.
bool handleCode214(OnlineFDev& device, WholeReceiptRecord& record);

/// Sends nothing for a record with more sale lines than it can hold.
bool handleCode304(OnlineFDev& device, const WholeInvoiceRecord& record);

}  // namespace quorel
