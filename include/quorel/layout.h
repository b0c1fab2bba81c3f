/* Compile-time checks that the compiler lays every record out as the driver does. Packing options make them fail. */
#ifndef QUOREL_LAYOUT_H
#define QUOREL_LAYOUT_H

#include <stddef.h>

#include "quorel/records.h"

#ifdef __cplusplus
/* static_assert can stand wherever a declaration can, so the checks sit at namespace scope and
   stop the build without leaving code or data behind. The text is the same for every check; the
   compiler's position report tells which record and field failed. */
#define QREL_ASSERT(condition) static_assert(condition, "a record is not laid out as the driver expects")
/* C++ lets sizeof name a non-static member without an object, so nothing has to be constructed to
   get the width. */
#define QREL_WIDTH(record, field) sizeof(record::field)
#else
/* Plain C gets the same effect without a static-assert keyword: a true condition declares an array
   of one char, a false one an array of size -1, which the compiler must reject. Because every use
   is extern with the same type, the name may be declared again and again, and no storage is
   reserved for it. */
#define QREL_ASSERT(condition) extern char qrel_layout_check[(condition) ? 1 : -1]
/* sizeof does not evaluate its operand here, so the null pointer is never followed; it only
   supplies the type of the field. */
#define QREL_WIDTH(record, field) sizeof(((record*)0)->field)
#endif

/* The size includes the padding at the end, so it also fixes the stride of an array of the record,
   on which the whole-document records below depend. */
#define QREL_SIZE(record, size) QREL_ASSERT(sizeof(record) == (size))
/* The check goes by name: swapping two fields of equal width leaves the size alone but fails here.
   A nested field such as endTexts.first works too, because offsetof accepts a member path. */
#define QREL_FIELD(record, field, offset) QREL_ASSERT(offsetof(record, field) == (offset))
/* For a record with padding after its last field: the driver touches no more than `size` bytes. */
#define QREL_USED(record, last, size) QREL_ASSERT(offsetof(record, last) + QREL_WIDTH(record, last) == (size))

/* The 12 bytes in front of baud are followed by nine slots of 4 bytes: 12 + 9 * 4 = 48. The
   reserved slot at 28 has to stay, or writeTimeoutMs and the fields after it would move down by 4. */
QREL_SIZE(SerialSettings, 48);
QREL_FIELD(SerialSettings, baud, 12);
QREL_FIELD(SerialSettings, dataBits, 16);
QREL_FIELD(SerialSettings, stopBits, 20);
QREL_FIELD(SerialSettings, parity, 24);
QREL_FIELD(SerialSettings, reserved, 28);
QREL_FIELD(SerialSettings, writeTimeoutMs, 32);
QREL_FIELD(SerialSettings, flowControl, 36);
QREL_FIELD(SerialSettings, threaded, 40);
QREL_FIELD(SerialSettings, replyTimeoutMs, 44);

QREL_SIZE(TcpSettings, 136);
QREL_FIELD(TcpSettings, port, 128);
QREL_FIELD(TcpSettings, replyTimeoutMs, 132);

QREL_SIZE(DriverVersion, 204);
QREL_FIELD(DriverVersion, version, 100);
QREL_FIELD(DriverVersion, text, 104);

/* A size of 110 is no multiple of 4, so no member may need 4-byte alignment: an int added here
   would round the size up. The version starts at 100 as in DriverVersion, but the two records
   differ in length and cannot stand in for each other. */
QREL_SIZE(PrinterVersion, 110);
QREL_FIELD(PrinterVersion, version, 100);

QREL_SIZE(DleStatus, 16);
QREL_FIELD(DleStatus, isPaperOut, 4);
QREL_FIELD(DleStatus, isPrinterErr, 8);
QREL_FIELD(DleStatus, valid, 12);

/* Memory order differs from bit order: bit1 lies at 8, before bit0 at 12. */
QREL_SIZE(EnqStatus, 16);
QREL_FIELD(EnqStatus, lastCommandOK, 4);
QREL_FIELD(EnqStatus, bit1, 8);
QREL_FIELD(EnqStatus, bit0, 12);

/* The groups run backwards, with the fourth byte's bits at 12 and the first byte's at 56. Putting
   them in ascending order would keep the size of 64 and still break the layout. */
QREL_SIZE(ExtStatus, 64);
QREL_FIELD(ExtStatus, fourthByteBits, 12);
QREL_FIELD(ExtStatus, thirdByteBits, 44);
QREL_FIELD(ExtStatus, secondByteBits, 48);
QREL_FIELD(ExtStatus, firstByteBits, 56);

/* Two status records are embedded here, and their sizes fix the neighbours: 208 + 16 = 224 for
   reserved2, and 288 + 16 = 304 for the end. Growing DleStatus or EnqStatus therefore breaks this
   record as well. */
QREL_SIZE(StatusRecord, 304);
QREL_FIELD(StatusRecord, reserved, 4);
QREL_FIELD(StatusRecord, errorText, 8);
QREL_FIELD(StatusRecord, dleStatus, 208);
QREL_FIELD(StatusRecord, reserved2, 224);
QREL_FIELD(StatusRecord, enqStatus, 288);

/* The last field is 14 bytes wide, 96 + 14 = 110, and the compiler rounds the record up to 112.
   The driver stays within the first 110 bytes, so the last two carry nothing. Codes 9 and 27 both
   read into this record, so a change for receipts also changes invoices. */
QREL_USED(Code9Record, uniqueNumber, 110);
QREL_FIELD(Code9Record, values2, 16);
QREL_FIELD(Code9Record, amounts, 32);
QREL_FIELD(Code9Record, number, 60);
QREL_FIELD(Code9Record, totals, 64);
QREL_FIELD(Code9Record, uniqueNumber, 96);

QREL_SIZE(Code11Record, 4);

QREL_SIZE(Code13Record, 24);

QREL_SIZE(Code15Record, 104);
QREL_FIELD(Code15Record, text, 4);

QREL_SIZE(Code17Record, 56);
QREL_FIELD(Code17Record, text2, 6);
QREL_FIELD(Code17Record, value, 32);
QREL_FIELD(Code17Record, number, 40);
QREL_FIELD(Code17Record, freeSpace, 44);
QREL_FIELD(Code17Record, capacity, 48);

QREL_FIELD(Code18Record, text, 94);

QREL_SIZE(Code21Record, 60);
QREL_FIELD(Code21Record, text2, 25);
QREL_FIELD(Code21Record, value1, 52);
QREL_FIELD(Code21Record, value2, 56);

QREL_FIELD(Code22Record, text1, 24);
QREL_FIELD(Code22Record, text2, 34);

/* values and parameters take 28 bytes each, 52 to 80 and 80 to 108. Codes 23 and 24 share the
   record. */
QREL_SIZE(Code23Record, 108);
QREL_FIELD(Code23Record, text1, 4);
QREL_FIELD(Code23Record, text2, 14);
QREL_FIELD(Code23Record, values, 52);
QREL_FIELD(Code23Record, parameters, 80);

QREL_SIZE(Code25Record, 4);

/* One record serves sending and reading: 1024 bytes come first, then 4096 bytes of replyText, then
   checksumMode at 1024 + 4096 = 5120. */
QREL_SIZE(RawFrameRecord, 5124);
QREL_FIELD(RawFrameRecord, replyText, 1024);
QREL_FIELD(RawFrameRecord, checksumMode, 5120);

/* path has 256 bytes, 4 to 260, which must also hold the terminator of a C string. checksum is 5
   bytes wide, 264 + 5 = 269, and with 4-byte alignment the record ends at 272. Codes 33 to 37 all
   take this record. */
QREL_USED(GraphicRecord, checksum, 269);
QREL_FIELD(GraphicRecord, path, 4);
QREL_FIELD(GraphicRecord, value, 260);
QREL_FIELD(GraphicRecord, checksum, 264);

QREL_FIELD(Code38Record, text, 4);

QREL_FIELD(FileUploadRecord, fileName, 4);
QREL_FIELD(FileUploadRecord, path, 17);

QREL_SIZE(Code42Record, 4);

/* Only the total is fixed for a record of equal numbers: nine of 4 bytes make 36. The same sum
   gives 24 for the six of Code58Record and 28 for the seven of Code62Record. The order of the
   fields is not covered by such a check. */
QREL_SIZE(Code43Record, 36);

QREL_SIZE(Code44Record, 44);
QREL_FIELD(Code44Record, text2, 18);
QREL_FIELD(Code44Record, value1, 36);
QREL_FIELD(Code44Record, value2, 40);

QREL_FIELD(Code47Record, number1, 8);
QREL_FIELD(Code47Record, number2, 12);
QREL_FIELD(Code47Record, text, 16);

/* value fills 8 bytes from 8 to 16. parameter3 ends at 28, and where value needs 8-byte alignment
   the compiler pads the record to 32, so the used length is checked instead of the size. */
QREL_USED(Code48Record, parameter3, 28);
QREL_FIELD(Code48Record, value, 8);
QREL_FIELD(Code48Record, parameter1, 16);
QREL_FIELD(Code48Record, parameter2, 20);
QREL_FIELD(Code48Record, parameter3, 24);

QREL_FIELD(Code49Record, value, 16);
QREL_FIELD(Code49Record, data, 24);
QREL_FIELD(Code49Record, text, 1048);

/* Codes 50 and 63 send this record and codes 51 and 52 request and read with it, so one layout has
   to suit both directions. */
QREL_SIZE(EparRecord, 328);
QREL_FIELD(EparRecord, text1, 4);
QREL_FIELD(EparRecord, value1, 208);
QREL_FIELD(EparRecord, value2, 212);
QREL_FIELD(EparRecord, value3, 216);
QREL_FIELD(EparRecord, text2, 220);
QREL_FIELD(EparRecord, numbers, 288);

QREL_SIZE(Code53Record, 476);
QREL_FIELD(Code53Record, text2, 60);
QREL_FIELD(Code53Record, text3, 160);
QREL_FIELD(Code53Record, text4, 260);
QREL_FIELD(Code53Record, text5, 360);
QREL_FIELD(Code53Record, values, 460);

/* This starts like Code60Record, with text1 at 12 and text2 at 42, but then parts from it: values2
   is at 72 here and at 64 there. The long profile is also 204 - 172 = 32 bytes larger, so reading
   it with code 60 into this record would write past its end. */
QREL_SIZE(Code54Record, 172);
QREL_FIELD(Code54Record, text1, 12);
QREL_FIELD(Code54Record, text2, 42);
QREL_FIELD(Code54Record, values2, 72);
QREL_FIELD(Code54Record, text3, 112);
QREL_FIELD(Code54Record, text4, 132);
QREL_FIELD(Code54Record, text5, 152);

QREL_SIZE(Code55Record, 80);
QREL_FIELD(Code55Record, text2, 20);
QREL_FIELD(Code55Record, text3, 40);
QREL_FIELD(Code55Record, text4, 60);

QREL_SIZE(Code56Record, 40);
QREL_FIELD(Code56Record, values, 20);

QREL_SIZE(Code57Record, 4);

QREL_SIZE(Code58Record, 24);

QREL_SIZE(Code60Record, 204);
QREL_FIELD(Code60Record, text1, 12);
QREL_FIELD(Code60Record, text2, 42);
QREL_FIELD(Code60Record, values2, 64);
QREL_FIELD(Code60Record, text3, 104);
QREL_FIELD(Code60Record, text4, 124);
QREL_FIELD(Code60Record, text5, 144);
QREL_FIELD(Code60Record, text6, 164);
QREL_FIELD(Code60Record, text7, 184);

/* text is 30 bytes wide, 40 + 30 = 70; the padding that follows is not touched. */
QREL_USED(Code61Record, text, 70);
QREL_FIELD(Code61Record, text, 40);

QREL_SIZE(Code62Record, 28);

QREL_SIZE(Code64Record, 88);
QREL_FIELD(Code64Record, text1, 4);
QREL_FIELD(Code64Record, text2, 23);
QREL_FIELD(Code64Record, text3, 37);
QREL_FIELD(Code64Record, text4, 53);
QREL_FIELD(Code64Record, values, 76);

QREL_SIZE(Code65Record, 304);
QREL_FIELD(Code65Record, text, 4);

/* The texts are not stored in the order of their numbers: text1, text3, text2, text4, at 4, 9, 14
   and 19, each 5 bytes wide. Sorting the declarations by number would keep the size of 48 and
   exchange the second and third text, which the offset checks catch. */
QREL_SIZE(Code67Record, 48);
QREL_FIELD(Code67Record, text1, 4);
QREL_FIELD(Code67Record, text3, 9);
QREL_FIELD(Code67Record, text2, 14);
QREL_FIELD(Code67Record, text4, 19);
QREL_FIELD(Code67Record, value1, 24);
QREL_FIELD(Code67Record, value2, 28);
QREL_FIELD(Code67Record, part1, 32);
QREL_FIELD(Code67Record, part2, 36);
QREL_FIELD(Code67Record, part3, 40);
QREL_FIELD(Code67Record, part4, 44);

/* Seven texts with no alignment need are packed back to back from 0, so a change in the width of
   one shifts each later one. number stands at 36, a multiple of 4. */
QREL_SIZE(Code70Record, 40);
QREL_FIELD(Code70Record, text2, 3);
QREL_FIELD(Code70Record, text3, 6);
QREL_FIELD(Code70Record, text4, 9);
QREL_FIELD(Code70Record, text5, 12);
QREL_FIELD(Code70Record, text6, 18);
QREL_FIELD(Code70Record, text7, 22);
QREL_FIELD(Code70Record, number, 36);

QREL_SIZE(Code72Record, 8);
QREL_FIELD(Code72Record, value2, 4);

QREL_SIZE(Code73Record, 68);
QREL_FIELD(Code73Record, text2, 61);
QREL_FIELD(Code73Record, value, 64);

QREL_FIELD(Code78Record, text2, 3);
QREL_FIELD(Code78Record, text3, 6);
QREL_FIELD(Code78Record, text4, 9);
QREL_FIELD(Code78Record, text5, 40);

QREL_FIELD(Code79Record, text1, 4);
QREL_FIELD(Code79Record, text2, 45);
QREL_FIELD(Code79Record, text3, 47);
QREL_FIELD(Code79Record, text4, 80);

QREL_SIZE(Code80Record, 4);

QREL_FIELD(CertRecord, value2, 4);
QREL_FIELD(CertRecord, value3, 8);
QREL_FIELD(CertRecord, text, 12);

QREL_SIZE(EmfRecord, 220);
QREL_FIELD(EmfRecord, flag2, 4);
QREL_FIELD(EmfRecord, text, 8);
QREL_FIELD(EmfRecord, value1, 212);
QREL_FIELD(EmfRecord, value2, 216);

/* text takes 262176 - 32 = 262144 bytes, which is 256 KiB. Four such records make over 1 MiB, so
   static or heap storage suits them better than a thread's stack. */
QREL_SIZE(Code86Record, 262176);
QREL_FIELD(Code86Record, parameter2, 4);
QREL_FIELD(Code86Record, parameter3, 8);
QREL_FIELD(Code86Record, parameter4, 12);
QREL_FIELD(Code86Record, status, 16);
QREL_FIELD(Code86Record, value1, 20);
QREL_FIELD(Code86Record, value2, 24);
QREL_FIELD(Code86Record, value3, 28);
QREL_FIELD(Code86Record, text, 32);

QREL_SIZE(EdbRecord, 24);
QREL_FIELD(EdbRecord, value1, 4);
QREL_FIELD(EdbRecord, value2, 8);
QREL_FIELD(EdbRecord, value3, 12);
QREL_FIELD(EdbRecord, value4, 16);
QREL_FIELD(EdbRecord, replyKind, 20);

QREL_SIZE(EpngRecord, 12);
QREL_FIELD(EpngRecord, value2, 4);
QREL_FIELD(EpngRecord, value3, 8);

QREL_SIZE(Code401Record, 504);
QREL_FIELD(Code401Record, text, 4);

QREL_FIELD(Code402Record, text1, 4);
QREL_FIELD(Code402Record, text2, 9);

QREL_FIELD(Code100Record, firstText, 9);
QREL_FIELD(Code100Record, secondText, 18);

QREL_FIELD(Code101Record, firstText, 4);
QREL_FIELD(Code101Record, secondText, 13);
QREL_FIELD(Code101Record, thirdText, 46);

/* The first three texts sit at 4, 13 and 46 as in Code101Record, but the records part after that.
   amounts starts at 360, a multiple of 8, as 8-byte numbers need. */
QREL_FIELD(Code102Record, firstText, 4);
QREL_FIELD(Code102Record, secondText, 13);
QREL_FIELD(Code102Record, thirdText, 46);
QREL_FIELD(Code102Record, listTexts, 55);
QREL_FIELD(Code102Record, extraText1, 327);
QREL_FIELD(Code102Record, extraText2, 343);
QREL_FIELD(Code102Record, amounts, 360);
QREL_FIELD(Code102Record, closingText1, 544);
QREL_FIELD(Code102Record, closingText2, 550);
QREL_FIELD(Code102Record, closingText3, 556);

QREL_FIELD(Code103Record, parameter, 20);
QREL_FIELD(Code103Record, firstText, 24);
QREL_FIELD(Code103Record, secondText, 57);
QREL_FIELD(Code103Record, firstNumberText, 66);
QREL_FIELD(Code103Record, secondNumberText, 77);

/* tailText lies before firstText and secondText in memory, at 24, 27 and 38, despite its name. The
   order of the declarations must stay as it is. */
QREL_FIELD(Code105Record, firstInteger, 8);
QREL_FIELD(Code105Record, secondInteger, 16);
QREL_FIELD(Code105Record, tailText, 24);
QREL_FIELD(Code105Record, firstText, 27);
QREL_FIELD(Code105Record, secondText, 38);

QREL_FIELD(Code108Record, secondText, 9);

QREL_FIELD(Code109Record, secondValue, 4);
QREL_FIELD(Code109Record, firstText, 8);
QREL_FIELD(Code109Record, secondText, 28);

/* This resembles Code109Record moved up by 4 bytes: secondValue, firstText and secondText are at
   8, 12 and 32 here and at 4, 8 and 28 there. A pointer to one must not be passed for the other. */
QREL_FIELD(Code110Record, firstValue, 4);
QREL_FIELD(Code110Record, secondValue, 8);
QREL_FIELD(Code110Record, firstText, 12);
QREL_FIELD(Code110Record, secondText, 32);

/* Parallel arrays hold the items and lists, and their room can be worked out from the offsets. One
   amount takes 2216 - 2208 = 8 bytes, so itemAmounts has (2208 - 2080) / 8 = 16 places, while
   firstListAmounts and thirdAmounts have 256 / 8 = 32 each. Counts above these would run into the
   next field. leadingAmounts begins at 2040, a multiple of 8, after the unaligned texts. */
QREL_FIELD(Code111Record, secondListCount, 4);
QREL_FIELD(Code111Record, itemCount, 8);
QREL_FIELD(Code111Record, itemValues, 16);
QREL_FIELD(Code111Record, headText1, 80);
QREL_FIELD(Code111Record, headText2, 89);
QREL_FIELD(Code111Record, headText3, 98);
QREL_FIELD(Code111Record, headText4, 131);
QREL_FIELD(Code111Record, headText5, 147);
QREL_FIELD(Code111Record, itemTexts, 163);
QREL_FIELD(Code111Record, firstListTexts, 435);
QREL_FIELD(Code111Record, secondListTexts, 1235);
QREL_FIELD(Code111Record, leadingAmounts, 2040);
QREL_FIELD(Code111Record, itemAmounts, 2080);
QREL_FIELD(Code111Record, amountAfterItems, 2208);
QREL_FIELD(Code111Record, firstListAmounts, 2216);
QREL_FIELD(Code111Record, amountAfterFirstList, 2472);
QREL_FIELD(Code111Record, thirdAmounts, 2480);
QREL_FIELD(Code111Record, amountAfterThirdList, 2736);
QREL_FIELD(Code111Record, closingText1, 2744);
QREL_FIELD(Code111Record, closingText2, 2754);
QREL_FIELD(Code111Record, closingText3, 2764);

QREL_FIELD(Code112Record, amount, 8);
QREL_FIELD(Code112Record, firstText, 16);
QREL_FIELD(Code112Record, secondText, 26);

QREL_FIELD(Code500Record, firstText, 4);
QREL_FIELD(Code500Record, secondText, 37);

QREL_SIZE(Code503Record, 48);
QREL_FIELD(Code503Record, answerText2, 33);
QREL_FIELD(Code503Record, answerNumber, 44);

/* The fields for beginning, lines and end are interleaved: beginValue1 at 4, lineValue1 at 8,
   beginValue2 at 12, and beginValue3 only at 880. Grouping them by step would break the layout.
   The size of 892 is also the stride of printoutLines in WholeReceiptRecord. */
QREL_SIZE(PrintoutRecord, 892);
QREL_FIELD(PrintoutRecord, beginValue1, 4);
QREL_FIELD(PrintoutRecord, lineValue1, 8);
QREL_FIELD(PrintoutRecord, beginValue2, 12);
QREL_FIELD(PrintoutRecord, lineValue2, 16);
QREL_FIELD(PrintoutRecord, lineValue3, 20);
QREL_FIELD(PrintoutRecord, lineValue4, 24);
QREL_FIELD(PrintoutRecord, lineValue5, 28);
QREL_FIELD(PrintoutRecord, lineValue6, 32);
QREL_FIELD(PrintoutRecord, lines, 36);
QREL_FIELD(PrintoutRecord, endValue1, 556);
QREL_FIELD(PrintoutRecord, endLineCount, 560);
QREL_FIELD(PrintoutRecord, endLines, 564);
QREL_FIELD(PrintoutRecord, endText, 759);
QREL_FIELD(PrintoutRecord, headerText, 776);
QREL_FIELD(PrintoutRecord, headerMode, 876);
QREL_FIELD(PrintoutRecord, beginValue3, 880);
QREL_FIELD(PrintoutRecord, endExtraFlag, 884);
QREL_FIELD(PrintoutRecord, endExtraValue, 888);

QREL_SIZE(ReceiptBeginRecord, 624);
QREL_FIELD(ReceiptBeginRecord, beginLines, 4);
QREL_FIELD(ReceiptBeginRecord, beginValue, 604);
QREL_FIELD(ReceiptBeginRecord, beginText, 608);

/* The size is the stride of saleLines in both whole-document records, so each added byte counts
   200 times there. The texts are packed without alignment, name from 16 to 77 and rateLetter from
   131 to 133, while quantity at 112 and price at 160 return to multiples of 8. Codes 201 and 301
   share the record. */
QREL_SIZE(SaleLineRecord, 432);
QREL_FIELD(SaleLineRecord, lineParameter2, 4);
QREL_FIELD(SaleLineRecord, lineParameter3, 8);
QREL_FIELD(SaleLineRecord, lineForm, 12);
QREL_FIELD(SaleLineRecord, name, 16);
QREL_FIELD(SaleLineRecord, description, 77);
QREL_FIELD(SaleLineRecord, quantity, 112);
QREL_FIELD(SaleLineRecord, quantityText, 120);
QREL_FIELD(SaleLineRecord, rateLetter, 131);
QREL_FIELD(SaleLineRecord, unit, 133);
QREL_FIELD(SaleLineRecord, price, 160);
QREL_FIELD(SaleLineRecord, value, 168);
QREL_FIELD(SaleLineRecord, discountAmount, 176);
QREL_FIELD(SaleLineRecord, discountText, 184);
QREL_FIELD(SaleLineRecord, extraText, 225);

QREL_SIZE(ShortSaleLineRecord, 48);
QREL_FIELD(ShortSaleLineRecord, nameNumber, 4);
QREL_FIELD(ShortSaleLineRecord, quantity, 8);
QREL_FIELD(ShortSaleLineRecord, quantityText, 16);
QREL_FIELD(ShortSaleLineRecord, price, 32);
QREL_FIELD(ShortSaleLineRecord, value, 40);

QREL_SIZE(Code204Record, 40);
QREL_FIELD(Code204Record, text, 4);
QREL_FIELD(Code204Record, amount, 32);

QREL_SIZE(Code205Record, 56);
QREL_FIELD(Code205Record, parameter2, 4);
QREL_FIELD(Code205Record, parameter3, 8);
QREL_FIELD(Code205Record, firstAmount, 16);
QREL_FIELD(Code205Record, secondAmount, 24);
QREL_FIELD(Code205Record, text, 32);

QREL_SIZE(Code206Record, 96);
QREL_FIELD(Code206Record, parameter2, 4);
QREL_FIELD(Code206Record, firstAmount, 8);
QREL_FIELD(Code206Record, secondAmount, 16);
QREL_FIELD(Code206Record, text, 24);

/* Four codes, 207 to 210, take this record, and lines6 and lines10 of WholeReceiptRecord are
   spaced by its 40 bytes. */
QREL_SIZE(Code207Record, 40);
QREL_FIELD(Code207Record, number, 8);
QREL_FIELD(Code207Record, quantity, 16);
QREL_FIELD(Code207Record, quantityText, 24);

QREL_FIELD(Code212Record, parameter2, 4);
QREL_FIELD(Code212Record, amount, 8);
QREL_FIELD(Code212Record, text, 16);

QREL_SIZE(Code216Record, 88);
QREL_FIELD(Code216Record, text, 4);
QREL_FIELD(Code216Record, shortText, 65);
QREL_FIELD(Code216Record, firstAmount, 72);
QREL_FIELD(Code216Record, secondAmount, 80);

QREL_SIZE(Code218Record, 120);
QREL_FIELD(Code218Record, kind, 104);
QREL_FIELD(Code218Record, firstNumber, 108);
QREL_FIELD(Code218Record, secondNumber, 112);
QREL_FIELD(Code218Record, thirdNumber, 116);

/* Codes 202 and 306 both close with this record. endLines starts at the odd offset 49, straight
   after the 33 bytes of endCode, and firstAmount returns to a multiple of 8 at 176. */
QREL_SIZE(ReceiptEndRecord, 200);
QREL_FIELD(ReceiptEndRecord, adjustmentPercent, 4);
QREL_FIELD(ReceiptEndRecord, endLineCount, 8);
QREL_FIELD(ReceiptEndRecord, adjustmentKind, 12);
QREL_FIELD(ReceiptEndRecord, endCode, 16);
QREL_FIELD(ReceiptEndRecord, endLines, 49);
QREL_FIELD(ReceiptEndRecord, firstAmount, 176);
QREL_FIELD(ReceiptEndRecord, total, 184);
QREL_FIELD(ReceiptEndRecord, adjustmentRate, 192);

/* endTexts is a nested group, checked member by member: five texts of 41 bytes from 80 to 285,
   then three of 17 bytes, 285 + 3 * 17 = 336, where lines6Sum begins. Codes 211 and 307 share the
   record. */
QREL_SIZE(ExtendedReceiptEndRecord, 400);
QREL_FIELD(ExtendedReceiptEndRecord, endParameter2, 4);
QREL_FIELD(ExtendedReceiptEndRecord, endParameter3, 8);
QREL_FIELD(ExtendedReceiptEndRecord, endParameter4, 12);
QREL_FIELD(ExtendedReceiptEndRecord, endParameter5, 16);
QREL_FIELD(ExtendedReceiptEndRecord, lines6Present, 20);
QREL_FIELD(ExtendedReceiptEndRecord, lines10Present, 24);
QREL_FIELD(ExtendedReceiptEndRecord, endParameter8, 28);
QREL_FIELD(ExtendedReceiptEndRecord, total, 32);
QREL_FIELD(ExtendedReceiptEndRecord, adjustmentValue, 40);
QREL_FIELD(ExtendedReceiptEndRecord, endAmount3, 48);
QREL_FIELD(ExtendedReceiptEndRecord, endAmount4, 56);
QREL_FIELD(ExtendedReceiptEndRecord, endAmount5, 64);
QREL_FIELD(ExtendedReceiptEndRecord, endAmount6, 72);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.first, 80);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.second, 121);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.third, 162);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.fourth, 203);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.fifth, 244);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.sixth, 285);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.seventh, 302);
QREL_FIELD(ExtendedReceiptEndRecord, endTexts.eighth, 319);
QREL_FIELD(ExtendedReceiptEndRecord, lines6Sum, 336);
QREL_FIELD(ExtendedReceiptEndRecord, lines10Sum, 344);
QREL_FIELD(ExtendedReceiptEndRecord, endAmount9, 352);
QREL_FIELD(ExtendedReceiptEndRecord, leadingText, 360);

QREL_FIELD(ReceiptCancelRecord, secondCancelText, 9);

/* The places follow from the offsets: entryAmounts spans 128 bytes, which is 16 amounts of 8
   bytes, and lines6Amounts and lines10Amounts span 256 each, which is 32. entryCount, lines6Count
   and lines10Count have to stay within those limits. endAmount4 and endAmount5 are separated by
   entryAmounts, so the numbered amounts cannot be walked as one array. */
QREL_SIZE(Code213Record, 3672);
QREL_FIELD(Code213Record, endVariant, 4);
QREL_FIELD(Code213Record, endParameter3, 8);
QREL_FIELD(Code213Record, endParameter4, 12);
QREL_FIELD(Code213Record, adjustmentKind, 16);
QREL_FIELD(Code213Record, lines6Count, 20);
QREL_FIELD(Code213Record, lines10Count, 24);
QREL_FIELD(Code213Record, endParameter8, 28);
QREL_FIELD(Code213Record, entryCount, 32);
QREL_FIELD(Code213Record, endParameter10, 36);
QREL_FIELD(Code213Record, endParameter11, 40);
QREL_FIELD(Code213Record, entryNumbers, 44);
QREL_FIELD(Code213Record, endText1, 108);
QREL_FIELD(Code213Record, endText2, 117);
QREL_FIELD(Code213Record, endText3, 150);
QREL_FIELD(Code213Record, endLines, 663);
QREL_FIELD(Code213Record, entryTexts, 786);
QREL_FIELD(Code213Record, lines6Numbers, 1186);
QREL_FIELD(Code213Record, lines6Quantities, 1314);
QREL_FIELD(Code213Record, lines10Numbers, 1826);
QREL_FIELD(Code213Record, lines10Quantities, 1954);
QREL_FIELD(Code213Record, total, 2472);
QREL_FIELD(Code213Record, endAmount2, 2480);
QREL_FIELD(Code213Record, adjustmentValue, 2488);
QREL_FIELD(Code213Record, endAmount4, 2496);
QREL_FIELD(Code213Record, entryAmounts, 2504);
QREL_FIELD(Code213Record, endAmount5, 2632);
QREL_FIELD(Code213Record, lines6Amounts, 2640);
QREL_FIELD(Code213Record, lines10Amounts, 2896);
QREL_FIELD(Code213Record, endText3Alternative, 3152);

QREL_SIZE(Code700Record, 4);

/* Each part begins where the previous one ends: begin 24 + 624 = 648, and receiptEnd 87048 + 200 =
   87248. The room of the arrays follows from the strides: 86400 / 432 = 200 sale lines, 89200 /
   892 = 100 printout lines, 4000 / 40 = 100 each in lines6 and lines10, 80 / 40 = 2 in
   code204Lines and 392 / 56 = 7 in code205Lines. Any change of a part's size moves everything
   after it. */
QREL_SIZE(WholeReceiptRecord, 189224);
QREL_FIELD(WholeReceiptRecord, lines6Count, 4);
QREL_FIELD(WholeReceiptRecord, lines10Count, 8);
QREL_FIELD(WholeReceiptRecord, saleLineCount, 12);
QREL_FIELD(WholeReceiptRecord, printoutLineCount, 16);
QREL_FIELD(WholeReceiptRecord, code206AfterLine, 20);
QREL_FIELD(WholeReceiptRecord, begin, 24);
QREL_FIELD(WholeReceiptRecord, saleLines, 648);
QREL_FIELD(WholeReceiptRecord, receiptEnd, 87048);
QREL_FIELD(WholeReceiptRecord, extendedEnd, 87248);
QREL_FIELD(WholeReceiptRecord, code213End, 87648);
QREL_FIELD(WholeReceiptRecord, printoutLines, 91320);
/* Code700Record has 4 bytes, yet lines6 starts 8 bytes later, at the next multiple of 8. */
QREL_FIELD(WholeReceiptRecord, code700, 180520);
QREL_FIELD(WholeReceiptRecord, lines6, 180528);
QREL_FIELD(WholeReceiptRecord, lines10, 184528);
QREL_FIELD(WholeReceiptRecord, code204Lines, 188528);
QREL_FIELD(WholeReceiptRecord, code205Lines, 188608);
QREL_FIELD(WholeReceiptRecord, code206Line, 189000);
QREL_FIELD(WholeReceiptRecord, code218Line, 189096);

/* The numbered parameters are stored out of order: 4, 7, 5, 10 and 11 at offsets 4, 8, 16, 20 and
   24, with invoiceNumber between them at 12. Sorting them would leave the size of 744 unchanged
   but fill the wrong fields. */
QREL_SIZE(InvoiceBeginRecord, 744);
QREL_FIELD(InvoiceBeginRecord, invoiceParameter4, 4);
QREL_FIELD(InvoiceBeginRecord, invoiceParameter7, 8);
QREL_FIELD(InvoiceBeginRecord, invoiceNumber, 12);
QREL_FIELD(InvoiceBeginRecord, invoiceParameter5, 16);
QREL_FIELD(InvoiceBeginRecord, invoiceParameter10, 20);
QREL_FIELD(InvoiceBeginRecord, invoiceParameter11, 24);
QREL_FIELD(InvoiceBeginRecord, beginLines, 28);
QREL_FIELD(InvoiceBeginRecord, invoiceText1, 516);
QREL_FIELD(InvoiceBeginRecord, invoiceText2, 531);
QREL_FIELD(InvoiceBeginRecord, paymentForm, 549);
QREL_FIELD(InvoiceBeginRecord, invoiceText4, 570);
QREL_FIELD(InvoiceBeginRecord, invoiceText5, 598);
QREL_FIELD(InvoiceBeginRecord, invoiceText6, 626);
QREL_FIELD(InvoiceBeginRecord, invoiceText7, 657);
QREL_FIELD(InvoiceBeginRecord, invoiceNumberText, 685);

/* Codes 302 and 306 both send "$e" but take different records: total is at 344 here and at 184 in
   ReceiptEndRecord, and adjustmentKind at 20 against 12. The record has to match the code, since a
   void pointer or a cast would hide the mix-up. */
QREL_SIZE(InvoiceEndRecord, 360);
QREL_FIELD(InvoiceEndRecord, invoiceEndParameter2, 4);
QREL_FIELD(InvoiceEndRecord, endLineCount, 8);
QREL_FIELD(InvoiceEndRecord, invoiceEndParameter7, 12);
QREL_FIELD(InvoiceEndRecord, invoiceEndParameter8, 16);
QREL_FIELD(InvoiceEndRecord, adjustmentKind, 20);
QREL_FIELD(InvoiceEndRecord, invoiceEndParameter9, 24);
QREL_FIELD(InvoiceEndRecord, endCode, 28);
QREL_FIELD(InvoiceEndRecord, endLines, 37);
QREL_FIELD(InvoiceEndRecord, endTexts.first, 220);
QREL_FIELD(InvoiceEndRecord, endTexts.second, 250);
QREL_FIELD(InvoiceEndRecord, endTexts.third, 291);
QREL_FIELD(InvoiceEndRecord, firstAmount, 336);
QREL_FIELD(InvoiceEndRecord, total, 344);
QREL_FIELD(InvoiceEndRecord, adjustmentValue, 352);

/* Three short texts stand among the numeric parameters, at 16, 19 and 22, and parameter8 resumes
   at 28, a multiple of 4. In blockTexts the seventh text has by far the most room, 714 - 201 = 513
   bytes. */
QREL_SIZE(Code303Record, 976);
QREL_FIELD(Code303Record, parameter2, 4);
QREL_FIELD(Code303Record, parameter3, 8);
QREL_FIELD(Code303Record, parameter4, 12);
QREL_FIELD(Code303Record, parameterText5, 16);
QREL_FIELD(Code303Record, parameterText6, 19);
QREL_FIELD(Code303Record, parameterText7, 22);
QREL_FIELD(Code303Record, parameter8, 28);
QREL_FIELD(Code303Record, parameter9, 32);
QREL_FIELD(Code303Record, parameter10, 36);
QREL_FIELD(Code303Record, parameter11, 40);
QREL_FIELD(Code303Record, parameter12, 44);
QREL_FIELD(Code303Record, blockTexts.first, 48);
QREL_FIELD(Code303Record, blockTexts.second, 65);
QREL_FIELD(Code303Record, blockTexts.third, 86);
QREL_FIELD(Code303Record, blockTexts.fourth, 113);
QREL_FIELD(Code303Record, blockTexts.fifth, 140);
QREL_FIELD(Code303Record, blockTexts.sixth, 170);
QREL_FIELD(Code303Record, blockTexts.seventh, 201);
QREL_FIELD(Code303Record, blockTexts.eighth, 714);

/* The parts follow each other without a gap: 8 + 744 = 752, then 200 sale lines of 432 bytes up to
   87152, then 360, 200 and 976 bytes up to 88688. saleLineCount must not exceed 200, or the lines
   would run into invoiceEnd. */
QREL_SIZE(WholeInvoiceRecord, 88688);
QREL_FIELD(WholeInvoiceRecord, saleLineCount, 4);
QREL_FIELD(WholeInvoiceRecord, begin, 8);
QREL_FIELD(WholeInvoiceRecord, saleLines, 752);
QREL_FIELD(WholeInvoiceRecord, invoiceEnd, 87152);
QREL_FIELD(WholeInvoiceRecord, receiptEnd, 87512);
QREL_FIELD(WholeInvoiceRecord, code303Block, 87712);

#undef QREL_USED
#undef QREL_FIELD
#undef QREL_SIZE
#undef QREL_WIDTH
#undef QREL_ASSERT

#endif
