/* The command codes of qrel_ioctrl, each with its mnemonic and the record it takes, if any.
 *
 * A REQUEST code only sends its frame. Call its READ code next: every command discards the input that is waiting. */
#ifndef QUOREL_CODES_H
#define QUOREL_CODES_H

enum QuorelCode {
    /* Real-time status. */
    QREL_REQUEST_DLE_STATUS = 2,    /**< the byte DLE */
    QREL_READ_DLE_STATUS = 3,       /**< DleStatus */
    QREL_REQUEST_ENQ_STATUS = 4,    /**< the byte ENQ */
    QREL_READ_ENQ_STATUS = 5,       /**< EnqStatus */
    QREL_SEND_SUB = 30,             /**< the byte SUB */
    QREL_READ_EXTENDED_STATUS = 31, /**< "@s", ExtStatus */
    QREL_NO_COMMAND = 32,           /**< sends nothing: only the flags act */

    /* Identification, totals and error number. */
    QREL_REQUEST_VERSION = 6,         /**< "#v" */
    QREL_READ_VERSION = 7,            /**< "#R", PrinterVersion */
    QREL_REQUEST_RECEIPT_TOTALS = 8,  /**< "23#s" */
    QREL_READ_RECEIPT_TOTALS = 9,     /**< "#X", Code9Record */
    QREL_REQUEST_ERROR_NUMBER = 10,   /**< "#n" */
    QREL_READ_ERROR_NUMBER = 11,      /**< "#E", Code11Record */
    QREL_SELECT_TOTALS = 25,          /**< "243;n$r", Code25Record */
    QREL_REQUEST_INVOICE_TOTALS = 26, /**< "22#s" */
    QREL_READ_INVOICE_TOTALS = 27,    /**< "#X", Code9Record */
    QREL_REQUEST_ERROR_REPORT = 402,  /**< "#e", Code402Record */
    QREL_READ_ERROR_REPORT = 403,     /**< "#Z", Code402Record */

    /* Queries. */
    QREL_REQUEST_CLOCK = 12,         /**< "#c" */
    QREL_READ_CLOCK = 13,            /**< "#C", Code13Record */
    QREL_REQUEST_PORT_NAME = 14,     /**< "50$i" */
    QREL_READ_PORT_NAME = 15,        /**< "$I", Code15Record */
    QREL_REQUEST_MEMORY_STATE = 16,  /**< "210#s" */
    QREL_READ_MEMORY_STATE = 17,     /**< "#X", Code17Record */
    QREL_REQUEST_LOG_ENTRY = 18,     /**< "#LOG", Code18Record */
    QREL_READ_LOG_ENTRY = 19,        /**< "#LOG", Code18Record */
    QREL_REQUEST_PROCESS_STATE = 20, /**< "?PROC" */
    QREL_READ_PROCESS_STATE = 21,    /**< "?PROC", Code21Record */
    QREL_REQUEST_MEMORY_DATA = 48,   /**< "@PMI", Code48Record */
    QREL_READ_MEMORY_DATA = 49,      /**< "@PMD", Code49Record */
    QREL_REQUEST_NUMBER_PAIR = 71,   /**< "?e" */
    QREL_READ_NUMBER_PAIR = 72,      /**< "?e", Code72Record */
    QREL_REQUEST_NAME_LOOKUP = 73,   /**< "$g", Code73Record */
    QREL_READ_NAME_LOOKUP = 74,      /**< "$G", Code73Record */
    QREL_REQUEST_TEXT_BLOCK = 77,    /**< "12^t" */
    QREL_READ_TEXT_BLOCK = 78,       /**< "^t", Code78Record */

    /* Information items: ask for an item, then read "$I" with the code whose record fits that item. */
    QREL_REQUEST_INFO = 42,               /**< "$i", Code42Record */
    QREL_READ_INFO_NINE_NUMBERS = 43,     /**< Code43Record */
    QREL_READ_INFO_LONG_TEXTS = 53,       /**< Code53Record */
    QREL_READ_INFO_SHORT_PROFILE = 54,    /**< Code54Record */
    QREL_READ_INFO_FOUR_TEXTS = 55,       /**< Code55Record */
    QREL_READ_INFO_TEXT_AND_NUMBERS = 56, /**< Code56Record */
    QREL_READ_INFO_NUMBER = 57,           /**< Code57Record */
    QREL_READ_INFO_SIX_NUMBERS = 58,      /**< Code58Record */
    QREL_READ_INFO_OTHER_NUMBER = 59,     /**< Code57Record */
    QREL_READ_INFO_LONG_PROFILE = 60,     /**< Code60Record */
    QREL_READ_INFO_NUMBERS_AND_LINE = 61, /**< Code61Record */
    QREL_READ_INFO_SEVEN_NUMBERS = 62,    /**< Code62Record */
    QREL_READ_INFO_TEXTS_AND_LINES = 64,  /**< Code64Record */

    /* Settings. */
    QREL_SET_CLOCK = 22,                 /**< "$c", Code22Record */
    QREL_SET_RATES = 23,                 /**< "$p", Code23Record */
    QREL_SET_RATES_WITH_PARAMETERS = 24, /**< "$P", Code23Record */
    QREL_REQUEST_SERVICE_ENTRY = 65,     /**< "?SERW", Code65Record */
    QREL_READ_SERVICE_ENTRY = 66,        /**< "?SERW", Code65Record */
    QREL_SET_SERVICE_ENTRY = 81,         /**< "@SERW", Code65Record */
    QREL_SET_USB = 67,                   /**< "@usb", Code67Record */
    QREL_REQUEST_USB = 68,               /**< "?usb" */
    QREL_READ_USB = 69,                  /**< "?usb", Code67Record */
    QREL_SET_TEXT_BLOCK = 70,            /**< "1^b", Code70Record */
    QREL_SET_NUMBERED_TEXT_BLOCK = 76,   /**< "0;n^b", Code70Record */
    QREL_SET_MODE = 75,                  /**< "$m" */
    QREL_SET_TEXT_PAIR = 79,             /**< "#b", Code79Record */
    QREL_SET_PARAMETER = 80,             /**< "#l", Code80Record */

    /* Operations that a parameter selects. */
    QREL_SEND_TEXT = 41,                   /**< "100;1$z", Code41Record */
    QREL_SELECT_RANGE_BY_TEXTS = 44,       /**< "10$o", Code44Record */
    QREL_SELECT_RANGE_BY_NUMBERS = 45,     /**< "11$o", Code44Record */
    QREL_REQUEST_RANGE_ENTRY = 46,         /**< "12;1$o" */
    QREL_READ_RANGE_ENTRY = 47,            /**< "#X", Code47Record */
    QREL_OPEN_DRAWER = 400,                /**< "1$d" */
    QREL_DISPLAY_TEXT = 401,               /**< "$d", Code401Record */
    QREL_DISPLAY_TEXT_WITH_CHECKSUM = 404, /**< "!d", Code401Record */

    /* Graphics, files and raw frames. */
    QREL_GRAPHIC_CONTROL = 33,          /**< "1;^F", GraphicRecord */
    QREL_GRAPHIC_UPLOAD = 34,           /**< "0;^F" in pieces, GraphicRecord */
    QREL_REQUEST_GRAPHIC_CHECKSUM = 35, /**< "10;^F", GraphicRecord */
    QREL_READ_GRAPHIC_CHECKSUM = 36,    /**< "^f", GraphicRecord */
    QREL_COMPUTE_GRAPHIC_CHECKSUM = 37, /**< sends nothing, GraphicRecord */
    QREL_GRAPHIC_TEXT = 38,             /**< "1^c", Code38Record */
    QREL_FILE_UPLOAD = 39,              /**< "@A" in pieces, FileUploadRecord */
    QREL_FILE_EMPTY_PIECE = 40,         /**< "@A", FileUploadRecord */
    QREL_SEND_RAW_FRAME = 28,           /**< RawFrameRecord */
    QREL_READ_RAW_FRAME = 29,           /**< RawFrameRecord */

    /* Parameter sets and data of electronic documents. */
    QREL_SET_EPAR = 50,              /**< "@EPAR", EparRecord */
    QREL_REQUEST_EPAR = 51,          /**< "?EPAR", EparRecord */
    QREL_READ_EPAR = 52,             /**< "?EPAR", EparRecord */
    QREL_SET_EPAR_OF_KIND = 63,      /**< "@EPAR", EparRecord */
    QREL_SET_CERTIFICATE = 82,       /**< "@CERT", CertRecord */
    QREL_SET_EMF = 83,               /**< "@EMF", EmfRecord */
    QREL_REQUEST_EMF = 84,           /**< "?EMF" */
    QREL_READ_EMF = 85,              /**< "?EMF", EmfRecord */
    QREL_REQUEST_DOCUMENT_DATA = 86, /**< "!e", Code86Record */
    QREL_READ_DOCUMENT_DATA = 87,    /**< "!e", Code86Record */
    QREL_REQUEST_EDB = 88,           /**< "?EDB", EdbRecord */
    QREL_READ_EDB = 89,              /**< "?EDB", EdbRecord */
    QREL_RUN_EDB = 90,               /**< "!EDB", EdbRecord */
    QREL_SET_EPNG = 91,              /**< "@EPNG", EpngRecord */
    QREL_REQUEST_EPNG = 92,          /**< "?EPNG" */
    QREL_READ_EPNG = 93,             /**< "?EPNG", EpngRecord */

    /* Reports and cash. */
    QREL_REPORT_DAILY = 100,            /**< "#r", Code100Record */
    QREL_REPORT_SHIFT = 101,            /**< "#k", Code101Record */
    QREL_REPORT_WITH_TABLE = 102,       /**< "8;4;4#f", Code102Record */
    QREL_REPORT_BY_DATES = 103,         /**< "#o", Code103Record */
    QREL_REPORT_BY_NUMBERS = 104,       /**< "#o", Code103Record */
    QREL_REPORT_RANGE_BY_TEXTS = 105,   /**< "$o", Code105Record */
    QREL_REPORT_RANGE_BY_NUMBERS = 106, /**< "$o", Code105Record */
    QREL_REPORT_WITHOUT_RANGE = 107,    /**< "3$o" */
    QREL_REPORT_CASH = 108,             /**< "0#t", Code108Record */
    QREL_REPORT_PR = 109,               /**< "@PR", Code109Record */
    QREL_REPORT_PMR = 110,              /**< "@PMR", Code110Record */
    QREL_REPORT_WITH_LISTS = 111,       /**< "#m", Code111Record */
    QREL_CASH_IN = 112,                 /**< "#i", Code112Record */
    QREL_CASH_OUT = 113,                /**< "#d", Code112Record */

    /* Receipts. A closing marked "compared" always checks the status, and the totals after QREL_COMPARE_AMOUNTS. A
     * whole document, "always compared", is judged by the totals in place of the status, and a whole receipt also by
     * its closing having been written whole. The status check waits as QREL_CHECK_STATUS says, and a read of the
     * totals one reply time-out; a whole document reads them up to twelve times at its start and as many at its end. */
    QREL_RECEIPT_BEGIN = 200,               /**< "0;...$h", ReceiptBeginRecord */
    QREL_RECEIPT_BEGIN_VARIANT = 219,       /**< "1;...$h", ReceiptBeginRecord */
    QREL_RECEIPT_LINE = 201,                /**< "$l" or "^l", SaleLineRecord */
    QREL_RECEIPT_SHORT_LINE = 217,          /**< "$l", ShortSaleLineRecord */
    QREL_RECEIPT_NAMED_AMOUNT = 204,        /**< "$n", Code204Record */
    QREL_RECEIPT_GROUP_ADJUSTMENT = 205,    /**< "$L", Code205Record */
    QREL_RECEIPT_SUBTOTAL_ADJUSTMENT = 206, /**< "$Y", Code206Record */
    QREL_RECEIPT_LINE6 = 207,               /**< "6$d", Code207Record */
    QREL_RECEIPT_LINE7 = 208,               /**< "7$d", Code207Record */
    QREL_RECEIPT_LINE10 = 209,              /**< "10$d", Code207Record */
    QREL_RECEIPT_LINE11 = 210,              /**< "11$d", Code207Record */
    QREL_RECEIPT_PAYMENT = 212,             /**< "$b", Code212Record */
    QREL_RECEIPT_TWO_AMOUNT_LINE = 216,     /**< "@z", Code216Record */
    QREL_RECEIPT_ELECTRONIC = 218,          /**< "@e", Code218Record */
    QREL_RECEIPT_END = 202,                 /**< "$e", ReceiptEndRecord; compared */
    QREL_RECEIPT_END_EXTENDED = 211,        /**< "$x", ExtendedReceiptEndRecord; compared */
    QREL_DOCUMENT_END_WITH_LISTS = 213,     /**< "$y", Code213Record; compared */
    QREL_DOCUMENT_FINISH = 700,             /**< "28;n$z", Code700Record */
    QREL_RECEIPT_CANCEL = 203,              /**< "0$e", ReceiptCancelRecord */
    QREL_WHOLE_RECEIPT = 214,               /**< WholeReceiptRecord; always compared */
    QREL_CHECK_DOCUMENT_TOTAL = 215,        /**< 0 when the printer recorded the last document, a compared one */

    /* Invoices. */
    QREL_INVOICE_BEGIN = 300,          /**< "1;...$h", InvoiceBeginRecord */
    QREL_INVOICE_BEGIN_VARIANT = 308,  /**< "0;...$h", InvoiceBeginRecord */
    QREL_INVOICE_LINE = 301,           /**< "$l" or "^l", SaleLineRecord */
    QREL_INVOICE_END = 302,            /**< "$e", InvoiceEndRecord; compared */
    QREL_INVOICE_CLOSING_BLOCK = 303,  /**< "@c", Code303Record */
    QREL_INVOICE_END_AS_RECEIPT = 306, /**< "$e", ReceiptEndRecord; compared */
    QREL_INVOICE_END_EXTENDED = 307,   /**< "$x", ExtendedReceiptEndRecord; compared */
    QREL_WHOLE_INVOICE = 304,          /**< WholeInvoiceRecord; always compared */

    /* Cashiers and free-text printouts. */
    QREL_CASHIER_BEGIN = 500,   /**< "#p", Code500Record */
    QREL_CASHIER_END = 501,     /**< "0#q", Code500Record */
    QREL_REQUEST_CASHIER = 502, /**< "1#p" */
    QREL_READ_CASHIER = 503,    /**< "#P", Code503Record */
    QREL_PRINTOUT_BEGIN = 600,  /**< "0;...$w", PrintoutRecord */
    QREL_PRINTOUT_LINES = 601,  /**< "$w", PrintoutRecord */
    QREL_PRINTOUT_END = 602,    /**< "1;...$w", PrintoutRecord */

    /* The encoding of the host's texts. */
    QREL_TEXTS_ARE_CP1250 = 800, /**< as after qrel_init */
    QREL_TEXTS_ARE_UTF8 = 801    /**< a text that is not valid UTF-8 is still taken as Windows-1250 */
};

#endif
