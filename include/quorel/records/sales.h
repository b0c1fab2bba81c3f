/* Records of receipts and invoices. */
#ifndef QUOREL_RECORDS_SALES_H
#define QUOREL_RECORDS_SALES_H

#include "quorel/records/driver.h"
#include "quorel/records/reports.h"

/** The values of `adjustmentKind`. A ReceiptEndRecord knows only the first three. */
enum {
    QREL_ADJUST_NONE = 0,
    QREL_DISCOUNT_BY_RATE = 1,
    QREL_SURCHARGE_BY_RATE = 2,
    QREL_DISCOUNT_BY_AMOUNT = 3,
    QREL_SURCHARGE_BY_AMOUNT = 4
};

/** The values of SaleLineRecord.lineForm; any other sends neither of the two texts. */
enum { QREL_LINE_WITH_DESCRIPTION = 0, QREL_LINE_WITH_EXTRA_TEXT = 1 };

/** The value of Code213Record.endVariant that sends each list of slots that has any as one empty slot with the sum of
 * its amounts, the sum only when it is above 0, and leaves out the entries and the end lines. */
enum { QREL_END_VARIANT_SUMMARY = 3 };

/** The values of WholeReceiptRecord.closingMode; any other leaves the receipt open. */
enum { QREL_CLOSE_RECEIPT_PLAIN = 0, QREL_CLOSE_RECEIPT_EXTENDED = 1, QREL_CLOSE_RECEIPT_WITH_LISTS = 2 };

/** The values of WholeInvoiceRecord.closingMode; any other leaves the invoice open. */
enum { QREL_CLOSE_INVOICE_PLAIN = 0, QREL_CLOSE_INVOICE_WITH_BLOCK = 1 };

/** One unit in a `quantity` field. */
#define QREL_QUANTITY_UNIT INT64_C(100000000)

typedef struct ReceiptBeginRecord {
    int32_t beginLineCount;
    char beginLines[3][200];
    int32_t beginValue;
    char beginText[16];
} ReceiptBeginRecord;

/** SaleLineRecord.lineParameter1 to lineParameter3, ShortSaleLineRecord.lineParameter, ReceiptEndRecord.endParameter
 * and Code212Record.parameter1 and parameter2 go to the printer in decimal as they stand: the driver does not check
 * them, and only the printer gives them a meaning. */
typedef struct SaleLineRecord {
    int32_t lineParameter1;
    int32_t lineParameter2;
    int32_t lineParameter3;
    int32_t lineForm;
    char name[61];
    char description[35];
    int64_t quantity;
    char quantityText[11]; /**< sent without conversion */
    char rateLetter[2];    /**< sent without conversion */
    char unit[27];
    int64_t price;
    int64_t value;
    int64_t discountAmount; /**< 0 leaves out itself and discountText */
    char discountText[41];
    char extraText[207];
} SaleLineRecord;

typedef struct ShortSaleLineRecord {
    int32_t lineParameter;
    int32_t nameNumber;
    int64_t quantity;
    char quantityText[16]; /**< sent without conversion */
    int64_t price;
    int64_t value;
} ShortSaleLineRecord;

typedef struct Code204Record {
    int32_t parameter;
    char text[28];
    int64_t amount;
} Code204Record;

typedef struct Code205Record {
    int32_t parameter1;
    int32_t parameter2;
    int32_t parameter3;
    int32_t unused;
    int64_t firstAmount;
    int64_t secondAmount;
    char text[24];
} Code205Record;

typedef struct Code206Record {
    int32_t parameter1;
    int32_t parameter2;
    int64_t firstAmount;
    int64_t secondAmount;
    char text[72];
} Code206Record;

typedef struct Code207Record {
    int64_t amount;
    int32_t number;
    int32_t unused;
    int64_t quantity;
    char quantityText[16]; /**< sent without conversion */
} Code207Record;

typedef struct Code212Record {
    int32_t parameter1;
    int32_t parameter2;
    int64_t amount;
    char text[QREL_OPEN_TEXT_SIZE];
} Code212Record;

typedef struct Code216Record {
    int32_t parameter;
    char text[61];
    char shortText[7]; /**< sent without conversion */
    int64_t firstAmount;
    int64_t secondAmount;
} Code216Record;

typedef struct Code218Record {
    char text[104];
    int32_t kind; /**< 3 also sends the numbers, thirdNumber only when firstNumber is not 0 */
    int32_t firstNumber;
    int32_t secondNumber;
    int32_t thirdNumber;
} Code218Record;

typedef struct ReceiptEndRecord {
    int32_t endParameter;
    int32_t adjustmentPercent; /**< the rate of a discount, unless adjustmentRate is above 0 */
    int32_t endLineCount;
    int32_t adjustmentKind;
    char endCode[33];
    char endLines[3][41];
    char gap[4];
    int64_t firstAmount;
    int64_t total; /**< before the discount or surcharge */
    int64_t adjustmentRate;
} ReceiptEndRecord;

typedef struct ExtendedReceiptEndRecord {
    int32_t adjustmentKind;
    int32_t endParameter2;
    int32_t endParameter3;
    int32_t endParameter4;
    int32_t endParameter5;
    int32_t lines6Present;
    int32_t lines10Present;
    int32_t endParameter8;
    int64_t total; /**< before the discount or surcharge */
    int64_t adjustmentValue;
    int64_t endAmount3;
    int64_t endAmount4;
    int64_t endAmount5;
    int64_t endAmount6;
    struct {
        char first[41];
        char second[41];
        char third[41];
        char fourth[41];
        char fifth[41];
        char sixth[17];
        char seventh[17];
        char eighth[17];
    } endTexts;
    int64_t lines6Sum;
    int64_t lines10Sum;
    int64_t endAmount9;
    char leadingText[40];
} ExtendedReceiptEndRecord;

typedef struct ReceiptCancelRecord {
    char firstCancelText[9];
    char secondCancelText[QREL_OPEN_TEXT_SIZE];
} ReceiptCancelRecord;

/** But for the summary variant, the counts are sent as given, the entries and slots as far as their arrays reach. */
typedef struct Code213Record {
    int32_t endLineCount;
    int32_t endVariant;
    int32_t endParameter3;
    int32_t endParameter4;
    int32_t adjustmentKind;
    int32_t lines6Count;
    int32_t lines10Count;
    int32_t endParameter8;
    int32_t entryCount;
    int32_t endParameter10;
    int32_t endParameter11;
    int32_t entryNumbers[16];
    char endText1[9];
    char endText2[33];
    char endText3[513];
    char endLines[3][41];
    char entryTexts[16][25];
    char lines6Numbers[32][4];
    char lines6Quantities[32][16];
    char lines10Numbers[32][4];
    char lines10Quantities[32][16];
    char gap[6];
    int64_t total; /**< before the discount or surcharge */
    int64_t endAmount2;
    int64_t adjustmentValue;
    int64_t endAmount4;
    int64_t entryAmounts[16];
    int64_t endAmount5;
    int64_t lines6Amounts[32];
    int64_t lines10Amounts[32];
    char endText3Alternative[520]; /**< sent when endText3 is empty */
} Code213Record;

typedef struct Code700Record {
    int32_t parameter;
} Code700Record;

/** A receipt in one call. The driver writes what it derives from the lines into the closing record. */
typedef struct WholeReceiptRecord {
    int32_t closingMode;
    int32_t lines6Count;
    int32_t lines10Count;
    int32_t saleLineCount;
    int32_t printoutLineCount;
    int32_t code206AfterLine; /**< the sale line, counted from 1, that code206Line follows */
    ReceiptBeginRecord begin;
    SaleLineRecord saleLines[200];
    ReceiptEndRecord receiptEnd;
    ExtendedReceiptEndRecord extendedEnd;
    Code213Record code213End;
    PrintoutRecord printoutLines[100]; /**< these and code700 follow the summary variant of code213End */
    Code700Record code700;
    int32_t unused;
    Code207Record lines6[100];
    Code207Record lines10[100];
    Code204Record code204Lines[2]; /**< sent when their amount is not 0 */
    Code205Record code205Lines[7]; /**< sent when their secondAmount is not 0 */
    Code206Record code206Line;
    Code218Record code218Line; /**< sent when its text is not empty */
    char gap[8];
} WholeReceiptRecord;

typedef struct InvoiceBeginRecord {
    int32_t beginLineCount;
    int32_t invoiceParameter4;
    int32_t invoiceParameter7;
    int32_t invoiceNumber; /**< 0 sends invoiceNumberText instead */
    int32_t invoiceParameter5;
    int32_t invoiceParameter10;
    int32_t invoiceParameter11;
    char beginLines[8][61];
    char invoiceText1[15];
    char invoiceText2[18];
    char paymentForm[21];
    char invoiceText4[28];
    char invoiceText5[28];
    char invoiceText6[31];
    char invoiceText7[28];
    char invoiceNumberText[59];
} InvoiceBeginRecord;

typedef struct InvoiceEndRecord {
    int32_t endParameter;
    int32_t invoiceEndParameter2;
    int32_t endLineCount;
    int32_t invoiceEndParameter7;
    int32_t invoiceEndParameter8;
    int32_t adjustmentKind;
    int32_t invoiceEndParameter9;
    char endCode[9];
    char endLines[3][61];
    struct {
        char first[30];
        char second[41];
        char third[45];
    } endTexts;
    int64_t firstAmount;
    int64_t total; /**< before the discount or surcharge */
    int32_t adjustmentValue;
    int32_t unused;
} InvoiceEndRecord;

typedef struct Code303Record {
    int32_t parameter1;
    int32_t parameter2;
    int32_t parameter3;
    int32_t parameter4;
    char parameterText5[3];
    char parameterText6[3];
    char parameterText7[6];
    int32_t parameter8;
    int32_t parameter9;
    int32_t parameter10;
    int32_t parameter11;
    int32_t parameter12;
    struct {
        char first[17];
        char second[21];
        char third[27];
        char fourth[27];
        char fifth[30];
        char sixth[31];
        char seventh[513];
        char eighth[262];
    } blockTexts;
} Code303Record;

/** An invoice in one call. */
typedef struct WholeInvoiceRecord {
    int32_t closingMode;
    int32_t saleLineCount;
    InvoiceBeginRecord begin;
    SaleLineRecord saleLines[200];
    InvoiceEndRecord invoiceEnd; /**< a total other than 0 is the one compared, in either closing mode */
    ReceiptEndRecord receiptEnd;
    Code303Record code303Block;
} WholeInvoiceRecord;

#endif
