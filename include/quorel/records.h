/* The records that cross the interface.
 *
 * Amounts are hundredths of the currency unit, rates hundredths of a percent (1050 is 10.50 %). A quantity is a text of
 * 1 to 10 characters or, when that is empty, a number with eight implied decimals. Texts end with a NUL inside their
 * field. A text goes to the printer in its character set unless its field says that it is sent without conversion,
 * and ESC and CR in it are sent as blanks unless its field says that they are kept. Gaps are declared, so that no
 * compiler's alignment moves a field. */
#ifndef QUOREL_RECORDS_H
#define QUOREL_RECORDS_H

#include "quorel/records/device.h"
#include "quorel/records/driver.h"
#include "quorel/records/reports.h"
#include "quorel/records/sales.h"

#endif
