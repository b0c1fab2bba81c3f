/* Records of the queries, settings and transfers. A number that an answer lacks reads as -1, a text as empty. */
#ifndef QUOREL_RECORDS_DEVICE_H
#define QUOREL_RECORDS_DEVICE_H

#include "quorel/records/driver.h"

/** The totals answer. Its fifth field is dropped, and an amount keeps only its low 32 bits. */
typedef struct Code9Record {
    int32_t values1[4];
    int32_t values2[4];
    int32_t amounts[7];
    int32_t number;
    int32_t totals[8]; /**< the first seven add up to the total of the documents */
    char uniqueNumber[14];
} Code9Record;

typedef struct Code11Record {
    int32_t errorNumber;
} Code11Record;

typedef struct Code13Record {
    int32_t values[6];
} Code13Record;

typedef struct Code15Record {
    int32_t item;   /**< set to 50 */
    char text[100]; /**< the communication port */
} Code15Record;

typedef struct Code17Record {
    char text1[6];
    char text2[26];
    int64_t value;
    int32_t number;
    int32_t freeSpace;
    int32_t capacity;
    int32_t unused;
} Code17Record;

typedef struct Code18Record {
    int32_t number; /**< sent, then overwritten by the answer's */
    char unused[90];
    char text[QREL_OPEN_TEXT_SIZE];
} Code18Record;

typedef struct Code21Record {
    char text1[25];
    char text2[27];
    int32_t value1;
    int32_t value2;
} Code21Record;

typedef struct Code22Record {
    int32_t parameters[6];
    char text1[10];
    char text2[QREL_OPEN_TEXT_SIZE];
} Code22Record;

/** QREL_SET_RATES sends all but `parameters`; QREL_SET_RATES_WITH_PARAMETERS those and six `values`. */
typedef struct Code23Record {
    int32_t count; /**< of the values to send; 0 sends four */
    char text1[10];
    char text2[38];
    int32_t values[7];
    int32_t parameters[7];
} Code23Record;

typedef struct Code25Record {
    int32_t number; /**< 0 receipts, 1 invoices */
} Code25Record;

typedef struct RawFrameRecord {
    char request[1024];   /**< all between ESC P and the checksum; ESC and CR are kept */
    char replyText[4096]; /**< the answer without its closing backslash */
    int32_t checksumMode; /**< 0 no checksum, 1 checksum; any other value leaves the frame without an end */
} RawFrameRecord;

typedef struct GraphicRecord {
    int32_t number;
    char path[256]; /**< an uncompressed one-bit BMP file */
    int32_t value;
    char checksum[5]; /**< the printer's or the file's, low byte first */
} GraphicRecord;

typedef struct Code38Record {
    int32_t number;
    char text[QREL_OPEN_TEXT_SIZE];
} Code38Record;

typedef struct FileUploadRecord {
    int32_t continuation;           /**< QREL_FILE_EMPTY_PIECE only */
    char fileName[13];              /**< on the printer; sent without conversion */
    char path[QREL_OPEN_TEXT_SIZE]; /**< on the host */
} FileUploadRecord;

typedef struct Code41Record {
    char text[QREL_OPEN_TEXT_SIZE];
} Code41Record;

typedef struct Code42Record {
    int32_t item;
} Code42Record;

typedef struct Code43Record {
    int32_t values[9];
} Code43Record;

/** The texts are sent without conversion. */
typedef struct Code44Record {
    char text1[18];
    char text2[18];
    int32_t value1;
    int32_t value2;
} Code44Record;

typedef struct Code47Record {
    int64_t value;
    int32_t number1;
    int32_t number2;
    char text[QREL_OPEN_TEXT_SIZE];
} Code47Record;

typedef struct Code48Record {
    int32_t parameter;
    int32_t unused;
    int64_t value;
    int32_t parameter1;
    int32_t parameter2;
    int32_t parameter3;
} Code48Record;

typedef struct Code49Record {
    int32_t values[4];
    int64_t value;
    char data[1024];
    char text[QREL_OPEN_TEXT_SIZE];
} Code49Record;

typedef struct EparRecord {
    int32_t kind;    /**< 0 to 3; decides which of `numbers` belong to the set */
    char text1[204]; /**< sent without conversion */
    int32_t value1;
    int32_t value2;
    int32_t value3;
    char text2[68]; /**< sent without conversion */
    int32_t numbers[10];
} EparRecord;

typedef struct Code53Record {
    char text1[60];
    char text2[100];
    char text3[100];
    char text4[100];
    char text5[100];
    int32_t values[4];
} Code53Record;

typedef struct Code54Record {
    int32_t values1[3];
    char text1[30];
    char text2[30];
    int32_t values2[10];
    char text3[20];
    char text4[20];
    char text5[20];
} Code54Record;

typedef struct Code55Record {
    char text1[20];
    char text2[20];
    char text3[20];
    char text4[20];
} Code55Record;

typedef struct Code56Record {
    char text[20];
    int32_t values[5];
} Code56Record;

typedef struct Code57Record {
    int32_t value;
} Code57Record;

typedef struct Code58Record {
    int32_t values[6];
} Code58Record;

typedef struct Code60Record {
    int32_t values1[3];
    char text1[30];
    char text2[20];
    int32_t values2[10];
    char text3[20];
    char text4[20];
    char text5[20];
    char text6[20];
    char text7[20];
} Code60Record;

typedef struct Code61Record {
    int32_t values[10];
    char text[30];
} Code61Record;

typedef struct Code62Record {
    int32_t values[7];
} Code62Record;

typedef struct Code64Record {
    int32_t value1;
    char text1[19];
    char text2[14];
    char text3[16];
    char text4[21];
    int32_t values[3];
} Code64Record;

typedef struct Code65Record {
    int32_t number;
    char text[300]; /**< read back in the printer's character set */
} Code65Record;

/** The texts are numbered in the order in which they travel. They and the parts are sent without conversion. */
typedef struct Code67Record {
    int32_t number;
    char text1[5];
    char text3[5];
    char text2[5];
    char text4[5];
    int32_t value1;
    int32_t value2;
    char part1[4];
    char part2[4];
    char part3[4];
    char part4[4];
} Code67Record;

/** The texts are sent without conversion. */
typedef struct Code70Record {
    char text1[3];
    char text2[3];
    char text3[3];
    char text4[3];
    char text5[6];
    char text6[4];
    char text7[14];
    int32_t number; /**< QREL_SET_NUMBERED_TEXT_BLOCK only */
} Code70Record;

typedef struct Code72Record {
    int32_t value1;
    int32_t value2;
} Code72Record;

/** The texts are sent without conversion. */
typedef struct Code73Record {
    char text1[61];
    char text2[3]; /**< sent, then overwritten by the answer's */
    int32_t value;
} Code73Record;

typedef struct Code78Record {
    char text1[3];
    char text2[3];
    char text3[3];
    char text4[31];
    char text5[QREL_OPEN_TEXT_SIZE];
} Code78Record;

/** The texts are sent without conversion. */
typedef struct Code79Record {
    int32_t kind; /**< 1 sends text1 and text2; 2 sends text4 and text3 */
    char text1[41];
    char text2[2];
    char text3[33];
    char text4[QREL_OPEN_TEXT_SIZE];
} Code79Record;

typedef struct Code80Record {
    int32_t parameter;
} Code80Record;

typedef struct CertRecord {
    int32_t value1;
    int32_t value2;
    int32_t value3;
    char text[QREL_OPEN_TEXT_SIZE]; /**< sent without conversion */
} CertRecord;

typedef struct EmfRecord {
    int32_t flag1;  /**< not 0 sends value1 */
    int32_t flag2;  /**< not 0 sends value2 */
    char text[204]; /**< sent without conversion */
    int32_t value1;
    int32_t value2;
} EmfRecord;

typedef struct Code86Record {
    int32_t parameter1;
    int32_t parameter2;
    int32_t parameter3;
    int32_t parameter4;
    int32_t status; /**< only with 0 or 1 does the answer set parameter3, parameter4 and the fields below */
    int32_t value1;
    int32_t value2;
    int32_t value3;
    char text[262144];
} Code86Record;

/** `mode` 0 reads value1 to value3; 1 and 2 read replyKind and, when that is 0, value1, value2 and value4. Another
 * mode reads nothing, and so do 1 and 2 when no replyKind stands before "?EDB". */
typedef struct EdbRecord {
    int32_t mode;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    int32_t replyKind;
} EdbRecord;

typedef struct EpngRecord {
    int32_t value1;
    int32_t value2;
    int32_t value3;
} EpngRecord;

typedef struct Code401Record {
    int32_t mode;
    char text[500]; /**< CR is kept */
} Code401Record;

typedef struct Code402Record {
    int32_t number;
    char text1[5];
    char text2[QREL_OPEN_TEXT_SIZE];
} Code402Record;

#endif
