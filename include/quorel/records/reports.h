/* Records of the reports, the cash and cashier commands and the free-text printouts. */
#ifndef QUOREL_RECORDS_REPORTS_H
#define QUOREL_RECORDS_REPORTS_H

#include "quorel/records/driver.h"

typedef struct Code100Record {
    char parts[3][3]; /**< left out when the first is empty */
    char firstText[9];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code100Record;

typedef struct Code101Record {
    int32_t parameter;
    char firstText[9];
    char secondText[33];
    char thirdText[QREL_OPEN_TEXT_SIZE];
} Code101Record;

typedef struct Code102Record {
    int32_t unused;
    char firstText[9];
    char secondText[33];
    char thirdText[9]; /**< sent last, unless empty */
    char listTexts[16][17];
    char extraText1[16];
    char extraText2[17];
    int64_t amounts[23];
    char closingText1[6];
    char closingText2[6];
    char closingText3[QREL_OPEN_TEXT_SIZE];
} Code102Record;

typedef struct Code103Record {
    char parts[6][3]; /**< QREL_REPORT_BY_DATES only */
    int32_t parameter;
    char firstText[33];
    char secondText[9];
    char firstNumberText[11]; /**< QREL_REPORT_BY_NUMBERS only, as is the next */
    char secondNumberText[QREL_OPEN_TEXT_SIZE];
} Code103Record;

/** The integers belong to QREL_REPORT_RANGE_BY_NUMBERS, the last two texts to QREL_REPORT_RANGE_BY_TEXTS. */
typedef struct Code105Record {
    int32_t parameter;
    int32_t unused;
    int64_t firstInteger;
    int64_t secondInteger;
    char tailText[3];
    char firstText[11];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code105Record;

typedef struct Code108Record {
    char firstText[9];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code108Record;

typedef struct Code109Record {
    int32_t firstValue;
    int32_t secondValue;
    char firstText[20];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code109Record;

typedef struct Code110Record {
    int32_t unused;
    int32_t firstValue;
    int32_t secondValue;
    char firstText[20];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code110Record;

/** The counts are sent as given, the entries as far as their arrays reach. An itemCount above a million sends
 * nothing. */
typedef struct Code111Record {
    int32_t firstListCount;
    int32_t secondListCount;
    int32_t itemCount;
    int32_t unused;
    int32_t itemValues[16];
    char headText1[9];
    char headText2[9];
    char headText3[33];
    char headText4[16];
    char headText5[16];
    char itemTexts[16][17];
    char firstListTexts[32][25];
    char secondListTexts[32][25];
    char gap[5];
    int64_t leadingAmounts[5];
    int64_t itemAmounts[16];
    int64_t amountAfterItems;
    int64_t firstListAmounts[32];
    int64_t amountAfterFirstList;
    int64_t thirdAmounts[32]; /**< one for each of secondListTexts */
    int64_t amountAfterThirdList;
    char closingText1[10];
    char closingText2[10];
    char closingText3[QREL_OPEN_TEXT_SIZE];
} Code111Record;

typedef struct Code112Record {
    int32_t parameter;
    int32_t unused;
    int64_t amount;
    char firstText[10];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code112Record;

typedef struct Code500Record {
    int32_t parameter; /**< QREL_CASHIER_BEGIN only */
    char firstText[33];
    char secondText[QREL_OPEN_TEXT_SIZE];
} Code500Record;

typedef struct Code503Record {
    char answerText1[33];
    char answerText2[11];
    int32_t answerNumber;
} Code503Record;

/** Serves the begin, the lines and the end of a printout; each reads the fields named after it. */
typedef struct PrintoutRecord {
    int32_t printoutNumber;
    int32_t beginValue1;
    int32_t lineValue1;
    int32_t beginValue2;
    int32_t lineValue2;
    int32_t lineValue3;
    int32_t lineValue4;
    int32_t lineValue5;
    int32_t lineValue6;
    char lines[8][65]; /**< empty ones are left out */
    int32_t endValue1;
    int32_t endLineCount;
    char endLines[3][65];
    char endText[17];
    char headerText[100]; /**< sent without conversion */
    int32_t headerMode;   /**< 1 sends headerText */
    int32_t beginValue3;  /**< left out when 0 */
    int32_t endExtraFlag; /**< not 0 sends itself and endExtraValue */
    int32_t endExtraValue;
} PrintoutRecord;

#endif
