/* The result codes of Morwick. A code is one byte; pErrMessage gives its Polish text for the operator.
 * Some STX commands return the low byte of the device's own error number, which can be any value. */
#ifndef MORWICK_RESULT_CODES_H
#define MORWICK_RESULT_CODES_H

enum MorwickResult {
    MORWICK_OK = 0,
    MORWICK_E_UNHANDLED_ERROR = 1, /* called after an error of the previous function */

    /* The link */
    MORWICK_E_CANNOT_OPEN_PORT = 2,
    MORWICK_E_PORT_ALREADY_OPEN = 3,
    MORWICK_E_UNSUPPORTED_DEVICE = 4,
    MORWICK_E_SEND_TIMEOUT = 20,
    MORWICK_E_RECEIVE_TIMEOUT = 21,
    MORWICK_E_BAD_ANSWER = 23,
    MORWICK_E_NAK = 24, /* the device does not know the command or cannot run it now */
    MORWICK_E_SERIAL_OVERRUN = 49,
    MORWICK_E_SERIAL_PARITY = 50,
    MORWICK_E_SERIAL_FRAMING = 51,
    MORWICK_E_TCP_SEND = 63,
    MORWICK_E_TCP_TIMEOUT = 64,
    MORWICK_E_SOCKET = 65,
    MORWICK_E_UNKNOWN_HOST = 67,
    MORWICK_E_MISSING_INPUT = 98,
    MORWICK_E_NOT_CONNECTED = 99,

    /* The state of the device */
    MORWICK_E_NO_MANUFACTURER_DATA = 100,
    MORWICK_E_SERVICE_JUMPER = 101, /* also: a device of the byte protocol, its memory erased, refused the command */
    MORWICK_E_NO_PRINTER_CONTROLLER = 102,
    MORWICK_E_PRINTER_FAILURE = 103,
    MORWICK_E_NO_USER_DATA = 104,
    MORWICK_E_READ_ONLY = 105,
    MORWICK_E_NO_CUSTOMER_DISPLAY = 106,
    MORWICK_E_CMOS_ERASED = 107,
    MORWICK_E_DAILY_REPORT_OVERDUE = 108,
    MORWICK_E_NO_PAPER = 109,
    MORWICK_E_DOCUMENT_PENDING = 110,
    MORWICK_E_STILL_PRINTING = 111,
    MORWICK_E_PRINT_STOPPED = 112, /* the paper ran out; PrintResume goes on */
    MORWICK_E_NO_VAT_RATES = 113,
    MORWICK_E_NO_PORT_SETTINGS = 114,

    /* Arguments and the state of the document */
    MORWICK_E_RECEIPT_OPEN = 200,
    MORWICK_E_NO_RECEIPT = 201,
    MORWICK_E_NAME_TOO_SHORT = 202,
    MORWICK_E_ITEM_RATE = 203,
    MORWICK_E_ITEM_MESSAGE = 204,
    MORWICK_E_ITEM_QUANTITY = 205,
    MORWICK_E_ITEM_PRECISION = 206,
    MORWICK_E_ITEM_UNIT = 207,
    MORWICK_E_ITEM_PRICE = 208,
    MORWICK_E_ITEM_VALUE = 209,
    MORWICK_E_RECEIPT_CANCELLED = 210, /* by the device; CancellationReason says why */
    MORWICK_E_NO_SALES = 211,
    MORWICK_E_DRAWER_NUMBER = 212,
    MORWICK_E_NOT_ON_THIS_MODEL = 213,
    MORWICK_E_SELECTOR = 214, /* a kind, group or operation that does not exist */
    MORWICK_E_OUT_OF_RANGE = 215,
    MORWICK_E_NO_FREE_LINE = 216,
    MORWICK_E_VAT_NOT_WRITTEN = 217,
    MORWICK_E_SALES_SINCE_REPORT = 218,
    MORWICK_E_REPORT_DATES = 219,
    MORWICK_E_NO_REPORTS = 220,
    MORWICK_E_REPORT_NUMBERS = 221,
    MORWICK_E_MONTH_NOT_ENDED = 222,
    MORWICK_E_PARAMETER = 223,
    MORWICK_E_NOT_IN_THIS_VERSION = 224,
    MORWICK_E_NULL_POINTER = 225,
    MORWICK_E_RATE_UNDEFINED = 226,
    MORWICK_E_ITEM_VALUE_TOO_LARGE = 227,
    MORWICK_E_CLOCK_SHIFT_ZERO = 228,
    MORWICK_E_CLOCK_SHIFT_TOO_LARGE = 229,
    MORWICK_E_CLOCK_ALREADY_SHIFTED = 230,
    MORWICK_E_CONTROL_CHARACTER = 231,
    MORWICK_E_XOR_CHECKSUM = 232,
    MORWICK_E_DATA_INCOMPLETE = 233,
    MORWICK_E_SAME_DATA = 234,           /* also: a device of the byte protocol gave an error number of its own */
    MORWICK_E_DAILY_REPORT_NEEDED = 235, /* also: an STX answer whose header was refused */
    MORWICK_E_CANNOT_OPEN_FILE = 236,
    MORWICK_E_BAD_BITMAP = 237,
    MORWICK_E_TOO_MANY_PACKAGES = 238,
    MORWICK_E_BAD_VALUE = 239,
    MORWICK_E_NOT_SUPPORTED = 240,
    MORWICK_E_UNKNOWN_RECORD = 241,
    MORWICK_E_NO_MORE_VAT_RECORDS = 242,
    MORWICK_E_NOTHING_PRINTED = 243,
    MORWICK_E_UNPRINTABLE_TEXT = 244,
    MORWICK_E_ARTICLE_LOCKED = 245,
    MORWICK_E_NAME_TOO_LONG = 246,
    MORWICK_E_TEXT_TOO_LONG = 247,
    MORWICK_E_HEAD_RAISED = 248,
    MORWICK_E_PAPER_OUT = 249,

    MORWICK_E_STX = 254,     /* the device refused an STX command (see LastSTXError), or its answer was malformed */
    MORWICK_E_INTERNAL = 255 /* an exception inside the library */
};

#endif
