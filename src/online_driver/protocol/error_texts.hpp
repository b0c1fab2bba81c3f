// The Polish texts of the printer's error numbers.
#pragma once

#include "quorel/records.h"

namespace quorel {

/// Replaces `errorText` by the text of `errorCode`, in Windows-1250; by an empty one for a number that has none.
void deviceErrorText(StatusRecord& status);

}  // namespace quorel
