/* Morwick: the C interface to fiscal cash registers and printers.
 *
 * Nothing guards the library's state: call one function at a time, from one thread. Unless it says otherwise, a
 * function returns a result code (result_codes.h), gives MORWICK_E_NULL_POINTER for a null pointer, and first connects
 * when no connection stands: with the settings of the last CommunicationInit or CommunicationInit2, except that after
 * CommunicationEnd, or a connection that opened the port but then failed, a serial line has forgotten its port number
 * and tries COM0. A failed command, even one that the link failed, leaves the connection standing. A function that
 * waits for the printer to finish waits for up to half an hour; the host's guide lists those functions, and the others
 * that may wait longer than one time-out.
 * Texts are Windows-1250 unless a function says otherwise. Amounts are in grosze, and VAT rates in hundredths of a per
 * cent.
 *
 * Some operations come in up to three forms, told by their first letter:
 *   p  writes into the caller's buffer and returns the code;
 *   x  returns the value itself, a text in one buffer of the library that the next x-form overwrites (as do
 *      CommunicationInit and CommunicationInit2, which write the library's version there), and leaves the code for
 *      LastError;
 *   s  is the p-form, but writes a text into the caller's buffer only on success, and also leaves the code for
 *      LastError; a number is written as the p-form writes it. */
#ifndef MORWICK_H
#define MORWICK_H

#include <stdint.h>

#include "morwick/api.h"
#include "morwick/result_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------------------------------------------------
 * Connection
 */

/* Connects over COM`portNo`, identifies the device and cancels a receipt that it has open. `timeout` is not used: the
 * line waits up to 40 s for a byte, and 2 minutes for the first status that NonFiscalPrintoutEnd reads from an STX
 * device after a template. MORWICK_E_CANNOT_OPEN_PORT; MORWICK_E_RECEIVE_TIMEOUT when no device answers, after 80 s,
 * as it asks in both protocols. */
MORWICK_API int32_t CommunicationInit(int32_t portNo, int32_t baudRate, int32_t timeout);

/* The same over TCP, to a host name or address. `timeout` is the longest wait for a byte in seconds; below 1 it is 10.
 * MORWICK_E_CANNOT_OPEN_PORT when the connection is not made; MORWICK_E_RECEIVE_TIMEOUT when the device then does not
 * answer, after twice `timeout`, as it asks in both protocols. Implies OptimizeTransmission. */
MORWICK_API int32_t CommunicationInit2(const char* address, int32_t port, int32_t timeout);

/* Closes the link and ends the connection. Until the next connection opens its link, the functions that do not
 * connect by themselves still take the device for the last one and send nothing: one that the device does not take
 * gives MORWICK_E_NOT_SUPPORTED, and the others fail on the closed link. */
MORWICK_API int32_t CommunicationEnd(void);

/* The protocol of the next connections: 0 detect, 2 STX text frames, any other number the byte protocol. */
MORWICK_API int32_t forceProtocol(int32_t protocol);

/* Byte protocol: leaves out the status checks around each item, until the next receipt end, ClosePort or
 * CommunicationEnd. */
MORWICK_API int32_t OptimizeTransmission(void);

/* Opens the link without looking for a device; time-outs are in seconds, and a serial line waits up to four read
 * time-outs for a byte. After a TCP connection it opens that again. */
MORWICK_API int32_t OpenPort(int32_t port, int32_t baudRate, int32_t writeTimeout, int32_t readTimeout);

/* Closes the link. A connection still counts as standing, so no later call makes a new one by itself. */
MORWICK_API int32_t ClosePort(void);

/* Runs one byte command on the open link. Counts are 0 to 255, and that of an answer includes its acknowledgement.
 * `received` gets `receiveCount` bytes, the data first, even after a failure. A buffer may be null when its count is 0.
 */
MORWICK_API int32_t RSSequence(int32_t controlCode, int32_t receiveCount, int32_t sendCount, unsigned char* received,
                               const unsigned char* toSend);

/* The same with a second answer, after the bytes sent. `received` gets as many bytes as the larger count says. */
MORWICK_API int32_t RSSequence2(int32_t controlCode, int32_t receiveCount1, int32_t sendCount, int32_t receiveCount2,
                                unsigned char* received, const unsigned char* toSend);

/* ------------------------------------------------------------------------------------------------------------------
 * The library and its errors
 */

/* The library's version; the buffer takes 35 bytes. */
MORWICK_API int32_t pDllVersion(char* version);
MORWICK_API char* xDllVersion(void);
MORWICK_API int32_t sDllVersion(char* version);

/* The library's makers; the buffer takes 54 bytes. */
MORWICK_API int32_t pDllAuthor(char* author);
MORWICK_API char* xDllAuthor(void);
MORWICK_API int32_t sDllAuthor(char* author);

/* The code of the last x- or s-form, or of a later failure that a p-form recorded: many failed exchanges, and a call
 * that did not fit the document, such as a line without a receipt. A p-form that succeeds does not, as a rule, clear
 * it. Reading it sets it back to 0, and CommunicationInit and CommunicationInit2 clear it before they connect. */
MORWICK_API int32_t LastError(void);

/* The Polish description of a result code; the buffer takes 1024 bytes. Returns the low byte of `errNo` itself. When an
 * STX device has just refused a command, whatever `errNo`, or for MORWICK_E_STX, the device's own description is
 * fetched and 0 returned, and the library no longer holds the device's number. If the device does not answer the
 * question, or refuses it, the buffer is left alone and the failure's code returned. Call it before any other function,
 * which would clear the device's error. sErrMessage writes the buffer whenever pErrMessage would, since a text of the
 * table comes with its code. */
MORWICK_API int32_t pErrMessage(int32_t errNo, char* description);
MORWICK_API char* xErrMessage(int32_t errNo);
MORWICK_API int32_t sErrMessage(int32_t errNo, char* description);

/* The device's own error number: that with which an STX device last refused a command, or after MORWICK_E_SAME_DATA
 * from a device of the byte protocol, the number that it gave. It is held until a call clears the error; with none
 * held, the device is asked by a text frame, so that after a link error a device that does not answer costs one more
 * wait for an answer. Does not connect. */
MORWICK_API int32_t LastSTXError(int32_t* errorNo);

/* Whether arguments are logged (at level 4 and up) while the log goes to the console alone. On at load. */
MORWICK_API int32_t SetDebugMode(void);
MORWICK_API int32_t ClearDebugMode(void);

/* ------------------------------------------------------------------------------------------------------------------
 * The device and its state
 */

/* The driver's code for the model (1 to 45; 46 when it is not known) and the version of the device's program. On the
 * byte protocol models 1, 2 and 5 leave `programVersion` as it was, and models 3 and 6 and a device of no known model
 * give 0. An identified STX device gets the version that the library holds: its own or, for a model that tells none,
 * that of the last device connected since the library was loaded that gave one, counting the 0 of those byte models,
 * or 1 when none did. */
MORWICK_API int32_t DeviceType(int32_t* modelCode, int32_t* programVersion);
MORWICK_API int32_t xDeviceType(void);
MORWICK_API int32_t xProgramVersion(void);

/* The device's code page: 0 code page 852, 1 Windows-1250, 2 Mazovia. MORWICK_E_RECEIPT_OPEN during a receipt. */
MORWICK_API int32_t IsCodePage1250(int32_t* codePage);
MORWICK_API int32_t xIsCodePage1250(void);

/* The four status bytes, those of byte commands 155, 148, 149 and 150. The x-form returns number `which`, 0 to 3. */
MORWICK_API int32_t ReadStatus(int32_t* status1, int32_t* status2, int32_t* status3, int32_t* status4);
MORWICK_API int32_t xReadStatus(int32_t which);

/* STX devices: the identifiers of the program and the hardware; each buffer takes 65 bytes. Does not connect. */
MORWICK_API int32_t pReadSoftwareIdAndHardwareId(char* softwareId, char* hardwareId);

/* STX devices: 1 for a pharmacy printer, else 0. Does not connect. */
MORWICK_API int32_t isPrinterPharmacy(int32_t* pharmacy);

/* With `check` 0, waits until the printer has finished (MORWICK_E_STILL_PRINTING after half an hour); with 1, tells
 * whether it can print, on the byte protocol once the printer has finished. Gives the fault that it finds, such as
 * MORWICK_E_NO_PAPER. Does not connect. */
MORWICK_API int32_t PrintControl(int32_t check);

/* ------------------------------------------------------------------------------------------------------------------
 * Texts and amounts; none of these talks to the device
 */

/* Returns how many of the first 28 characters are letters, digits or one of % , . / \ (a count, not a code), or
 * MORWICK_E_NULL_POINTER for a null name. The s-form also leaves the count for LastError. */
MORWICK_API int32_t pCharsInArticleName(const char* name);
MORWICK_API int32_t sCharsInArticleName(const char* name);

/* Writes the text with its Polish letters in the device's code page, without a terminating zero. It may be done in
 * place. */
MORWICK_API int32_t convertCStringFromCP1250ToCurrentCodePage(const char* source, char* destination);

/* Returns a * c / b, rounded towards zero; 0 when b is 0 or the quotient does not fit. */
MORWICK_API int32_t calculateValue(int32_t a, int32_t b, int32_t c);

/* Does nothing and returns 0. */
MORWICK_API int32_t setTextScreenSaver(void);

/* ------------------------------------------------------------------------------------------------------------------
 * Configuration and printout modes
 */

/* The text of an entry of config.txt, cut to 4095 characters; the buffer takes 4096 bytes. An entry that is not
 * there gives the empty text and MORWICK_E_BAD_VALUE, a null name MORWICK_E_INTERNAL. Does not connect. */
MORWICK_API int32_t ConfigGet(const char* name, char* value);

/* Stores an entry and rewrites config.txt; a printout key, LogToConsole, LogToFile and LogLevel take effect at once,
 * but a log file is opened, and old ones deleted, only at load. MORWICK_E_BAD_VALUE, with nothing changed, for a name
 * or value with CR, LF or "=". MORWICK_E_INTERNAL for a null text, or when the file cannot be written; the entry then
 * holds until the library is unloaded. Does not connect. */
MORWICK_API int32_t ConfigSet(const char* name, const char* value);

/* Where documents of a kind are printed from now on: 0 as the device is set, 1 into its memory, 2 on paper.
 * config.txt is not written, the device is not called, and `reserved` has no effect. */
MORWICK_API int32_t SetReceiptPrintoutMode(int32_t mode, int32_t reserved);
MORWICK_API int32_t SetDailyReportPrintoutMode(int32_t mode, int32_t reserved);
MORWICK_API int32_t SetNonFiscalPrintoutMode(int32_t mode, int32_t reserved);
MORWICK_API int32_t SetPrintoutsMode(int32_t receiptMode, int32_t dailyReportMode, int32_t nonFiscalMode);

/* Where the next document is printed: 0 into the device's memory, 1 on paper, any other number as the device is set. */
MORWICK_API int32_t SetPrintoutForOnePrint(int32_t method);

/* ------------------------------------------------------------------------------------------------------------------
 * Receipts
 *
 * The lines of a receipt give MORWICK_E_NO_RECEIPT when none is open. An item's name with STX, ETX or a line feed, and
 * for an STX device any text with STX, ETX or one of the bytes 0x1C to 0x1F, gives MORWICK_E_UNPRINTABLE_TEXT and is
 * not sent. A device of the byte protocol answers a line that it refuses by cancelling the receipt:
 * MORWICK_E_RECEIPT_CANCELLED, or the code of what the library found wrong with the line (202 to 209, 227).
 */

/* A rate is in hundredths of a per cent; 25500 stands for a rate that is not defined, and 10000 for the exempt one. */
typedef struct VATRates {
    int32_t quantityOfRates; /* 4, 6 or 7 */
    int32_t A, B, C, D, E, F, G;
} VATRates;

/* The device's VAT rates. MORWICK_E_RECEIPT_OPEN during a receipt. After a failure the x-form returns zeros. */
MORWICK_API int32_t ReadVAT(int32_t* quantityOfRates, int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e,
                            int32_t* f, int32_t* g);
MORWICK_API VATRates xReadVAT(void);

/* 0 when a receipt may begin; else the reason, most often one of the codes 100 to 113. */
MORWICK_API int32_t ReceiptConditions(void);

/* Opens a receipt; the two are the same. Connect first: without a connection, a begin connects only when it takes the
 * device for one of the byte protocol, as it does before any connection and after one that found the byte protocol. */
MORWICK_API int32_t ReceiptBegin(void);
MORWICK_API int32_t ReceiptToEJBegin(void);

/* The same, choosing where an STX device prints. The choice holds until a receipt ends, also across a cancel; a daily
 * report, a non-fiscal printout's end and the forms of its begin that choose drop it too. */
MORWICK_API int32_t ReceiptBeginViaDeviceSettingsPrint(void);
MORWICK_API int32_t ReceiptBeginInternalPrint(void);
MORWICK_API int32_t ReceiptBeginPaperPrint(void);

/* Sells an item (`sale` 1) or voids one (0). `taxRate` is 1 to 7 for A to G; `communicate` 1 to 7 adds a fixed remark;
 * `quantity` has `qac` decimal places; four characters of `unit` are used. `*amount` is the item's value, or 0 to have
 * it computed, half a grosz going up, and written back. MORWICK_E_NAME_TOO_LONG also for a void that the model cannot
 * take with a name of over 40 characters.
 *
 * Never repeat a failed item blindly, or it may be sold twice: MORWICK_E_HEAD_RAISED and MORWICK_E_PAPER_OUT can follow
 * a line that the device has accepted, and on the byte protocol codes 202 to 209 and 227 follow one that was sent. */
MORWICK_API int32_t pReceiptItem(int32_t sale, const char* name, int32_t taxRate, int32_t communicate, int32_t quantity,
                                 int32_t qac, const char* unit, int32_t price, int32_t* amount);
MORWICK_API int32_t sReceiptItem(int32_t sale, const char* name, int32_t taxRate, int32_t communicate, int32_t quantity,
                                 int32_t qac, const char* unit, int32_t price, int32_t* amount);
MORWICK_API int32_t pReceiptItemEx(int32_t sale, const char* name, int32_t taxRate, int32_t communicate,
                                   int32_t quantity, int32_t qac, const char* unit, int32_t price);

/* A returnable package with a `number` of 1 to 9999. `parameter`: 0 sold, 1 returned; 2 and 3 void these. */
MORWICK_API int32_t PackageItem(int32_t parameter, int32_t number, int32_t quantity, int32_t price);

/* The same by name. On the byte protocol the name must be a number; any other cancels the receipt and gives
 * MORWICK_E_TOO_MANY_PACKAGES. An STX device gets the line without a check for an open receipt. */
MORWICK_API int32_t PackageItemWithName(int32_t parameter, const char* name, int32_t quantity, int32_t price);

/* A discount (`discount` 1) or surcharge (0) of an amount on the last item. */
MORWICK_API int32_t DiscountOrSurcharge(int32_t discount, int32_t amount);

/* The same on the subtotal, in hundredths of a per cent. */
MORWICK_API int32_t PercentDiscountOrSurcharge(int32_t discount, int32_t percent);

/* STX devices: a discount (`kind` 1) or surcharge (0) on the subtotal; `applied` 0 takes one back. `value` is an amount
 * or, with `isAmount` 0, hundredths of a per cent; 0 sends nothing. `rate` 1 to 7 confines it to one VAT rate,
 * `isAdvance` marks it as an advance, and `name`, which may be null, is printed with it. Does not connect, or check
 * for an open receipt. */
MORWICK_API int32_t discountOrSurchargeToSubtotalSTX(int32_t kind, int32_t value, int32_t applied, int32_t isAmount,
                                                     int32_t rate, int32_t isAdvance, const char* name);

/* Prints the sum so far. */
MORWICK_API int32_t PrintSubtotal(void);

/* The purchaser's tax number: up to 84 characters, MORWICK_E_BAD_VALUE beyond. On the byte protocol a model below 15
 * takes 42 at most, and only models 13 and 14 from program version 3 take it at all: MORWICK_E_NOT_ON_THIS_MODEL.
 * It is sent whether or not a receipt is open. */
MORWICK_API int32_t pReceiptPurchaserNIP(const char* nip);

/* Cancels the open receipt or invoice; on the byte protocol MORWICK_E_RECEIPT_CANCELLED when the device already has.
 * Payments and lines that were collected for it stay for the next one. */
MORWICK_API int32_t ReceiptCancel(void);

/* Why the device cancelled the last receipt: its code and a Polish text. The buffer takes 151 bytes. */
MORWICK_API int32_t CancellationReason(int32_t* reasonCode, char* reasonText);

/* Lets a printout go on after the paper has been changed. MORWICK_E_RECEIPT_OPEN during a receipt. */
MORWICK_API int32_t PrintResume(void);

/* ------------------------------------------------------------------------------------------------------------------
 * Payments and the end of a receipt
 *
 * What is collected stays until a receipt end sends it, it is erased, or a new connection is made.
 */

/* Collects a payment; 13 characters of the name are used. `paymentNo` is 1 to 7, on the byte protocol 1 to 4. Online
 * models tell the form of payment from the start of the name, such as GOTOWKA, KARTA, BON, CZEK, KREDYT, PRZELEW,
 * VOUCHER or BLIK, in either case and with or without Polish letters. None of these talks to the device. */
MORWICK_API int32_t pFillPayment(int32_t paymentNo, const char* paymentName, int32_t total, int32_t change);
MORWICK_API int32_t sFillPayment(int32_t paymentNo, const char* paymentName, int32_t total, int32_t change);
MORWICK_API int32_t ErasePayments(void);

/* Sends a payment at once. On an STX device the total and the change each take one of a receipt's seven payment lines,
 * unless they are 0; MORWICK_E_OUT_OF_RANGE when none is left. */
MORWICK_API int32_t pSendPayment(int32_t paymentNo, const char* paymentName, int32_t total, int32_t change);

/* STX devices: one payment line. `form`: 0 by the name, 1 cash, 2 card, 4 coupon, 5 cheque, 6 credit, 7 transfer,
 * 8 voucher, 9 mobile, 10 other. Does not connect. */
MORWICK_API int32_t FillPaymentSTX(int32_t line, const char* name, int32_t amount, int32_t isChange, int32_t form);

/* Byte commands that show the subtotal in a foreign currency (3 characters; `rate` is a text of up to 10), and a
 * payment in it. `typeOfChange`: 0 the change is in the base currency, 1 in the foreign one, else in both. With `send`
 * 0 they are collected, and only an end on the byte protocol sends them. The second does not connect. */
MORWICK_API int32_t pCurrencyPayment1(const char* currencyName, const char* rate, int32_t quantity, int32_t subtotal,
                                      int32_t send);
MORWICK_API int32_t pCurrencyPayment2(int32_t totalInCurrency, int32_t totalInBaseCurrency, int32_t change,
                                      int32_t typeOfChange, int32_t send);

/* Sends a payment, or the change, in a currency with a `name` of three letters; `exchangeRate` has `qac` decimals. */
MORWICK_API int32_t pAdditionalCurrencyPayment(int32_t number, int32_t isChange, const char* name,
                                               int32_t paidInForeignCurrency, int32_t exchangeRate, int32_t qac,
                                               int32_t paidInBaseCurrency);

/* Collects one of up to six lines to be printed after the receipt, and gives how many are still free. `number` chooses
 * its caption, 0 to 21, of which 17 is none; 255 characters of `line` are used. None of these talks to the device. */
MORWICK_API int32_t pFillLines(int32_t number, const char* line, int32_t* freeLines);
MORWICK_API int32_t xFillLines(int32_t number, const char* line);
MORWICK_API int32_t sFillLines(int32_t number, const char* line, int32_t* freeLines);
MORWICK_API int32_t EraseLines(void);

/* STX devices: sends such a line at once, as two texts or, when `second` is null, as a text and `number`. The last two
 * arguments choose the frame's field for each text, 0 being 'A'; `applied` is usually 1. Does not connect. */
MORWICK_API int32_t fillAdditionalReceiptLinesSTX(const char* first, const char* second, int32_t number,
                                                  int32_t applied, int32_t firstField, int32_t secondField);

/* Sends what was collected, closes the receipt or invoice and waits for the printer to finish, for up to half an hour.
 * The discount is in whole per cent. An STX device that has closed the receipt gives 0, 20 s later when the host chose
 * paper. On the byte protocol the result of a closed receipt is that of the wait, such as MORWICK_E_NO_PAPER: do not
 * sell it again. */
MORWICK_API int32_t ReceiptEnd(int32_t percentDiscount);

/* The same; by `type`, `value` is 0 a discount in whole per cent, 1 a discount of an amount, 2 a surcharge of one. */
MORWICK_API int32_t ReceiptEndEx(int32_t value, int32_t type);

/* The same, and gives the receipt's total for each rate; zeros where the model does not tell them. On the byte protocol
 * they come in the device's own order: A, B, C, D, G, E, F. */
MORWICK_API int32_t ReceiptEndEx2(int32_t value, int32_t type, int32_t* a, int32_t* b, int32_t* c, int32_t* d,
                                  int32_t* e, int32_t* f, int32_t* g);

/* ------------------------------------------------------------------------------------------------------------------
 * STX devices only; these do not connect, and a null text gives MORWICK_E_INTERNAL
 */

/* Has a payment of `amount` authorised. `result` gets the device's number for the outcome, and only on success. */
MORWICK_API int32_t PaymentAuthorization(int32_t amount, int32_t* result);

/* Logs a user in at the device. Neither text is converted, or written to the log. */
MORWICK_API int32_t UserLogin(const char* user, const char* password);

/* Takes an advance, or a discount on an item sold earlier, off the open receipt; `taxRate` is 1 to 7.
 * MORWICK_E_BAD_VALUE for an amount or a rate that the device cannot take, MORWICK_E_NOT_SUPPORTED in the byte
 * protocol. The device itself judges the length of `description`. */
MORWICK_API int32_t SettleAdvance(const char* description, int32_t amount, int32_t taxRate);
MORWICK_API int32_t DiscountOnSoldItem(const char* description, int32_t amount, int32_t taxRate);

/* Prints a whole taxi receipt for `price`. The registration number has 4 to 8 characters, `number` is a number as a
 * text, `begin` and `end` are "yyMMddhhmm", and `taxRate` is 1 to 7. MORWICK_E_BAD_VALUE for a bad argument and in the
 * byte protocol. */
MORWICK_API int32_t ReceiptTaxi(const char* registrationNumber, const char* number, const char* begin, const char* end,
                                int32_t distance, int32_t price, int32_t taxRate);

/* ------------------------------------------------------------------------------------------------------------------
 * Invoices
 */

/* Opens a VAT invoice for the buyer with this name, address and tax number. It then takes items, payments, its end or
 * its cancel like a receipt. The byte protocol cuts the number to 20 characters, a name to 40 and `nip` to 13.
 * MORWICK_E_NOT_SUPPORTED or MORWICK_E_NOT_ON_THIS_MODEL on a device without invoices. When the device refuses the
 * buyer, the byte protocol cancels the invoice; on an STX device it stays open, so call ReceiptCancel. */
MORWICK_API int32_t pInvoiceBegin(const char* number, const char* name1, const char* name2, const char* name3,
                                  const char* name4, const char* name5, const char* name6, const char* nip);

/* The same with both parties, the number of copies and whether there is room to sign. Every text but `number` may be
 * null. MORWICK_E_BAD_VALUE for a text that is too long: in the byte protocol a number over 20 characters, a
 * description over 13 or any other text over 42; on an STX device a party's line over 249. The byte protocol takes no
 * line feed in a text, and no negative `copies`. Does not connect once an STX device is known. */
MORWICK_API int32_t pInvoiceBeginEx(const char* number, const char* description, int32_t copies, int32_t signature,
                                    const char* issuer1, const char* issuer2, const char* issuer3, const char* issuer4,
                                    const char* issuer5, const char* issuer6, const char* issuerAuthorizedPerson,
                                    const char* recipient1, const char* recipient2, const char* recipient3,
                                    const char* recipient4, const char* recipient5, const char* recipient6,
                                    const char* recipientAuthorizedPerson, const char* paymentDeadline,
                                    const char* paymentForm);

/* ------------------------------------------------------------------------------------------------------------------
 * Non-fiscal printouts
 */

/* Begins a printout from the device's template `number`, 0 to 99; 99 is free text, the only one of models 21 to 28.
 * The other three forms also choose where an STX device prints its free text, until NonFiscalPrintoutEnd; a begin
 * that fails ends the choice at once. Like its lines and its end, it gives MORWICK_E_RECEIPT_OPEN during a receipt. */
MORWICK_API int32_t NonFiscalPrintoutBegin(int32_t number);
MORWICK_API int32_t NonFiscalPrintoutBeginViaDeviceSettingsPrint(int32_t number);
MORWICK_API int32_t NonFiscalPrintoutBeginInternalPrint(int32_t number);
MORWICK_API int32_t NonFiscalPrintoutBeginPaperPrint(int32_t number);

/* Begins the most general printout that the connected model has: template 93 or free text, or MORWICK_E_NOT_SUPPORTED.
 * From model 15 on it does not connect or refuse during a receipt, and the lines and the end keep the way of the last
 * NonFiscalPrintoutBegin: raw bytes, unless that began template 99 on an STX device. The "File" form prints on paper.
 */
MORWICK_API int32_t universalNonFiscalPrintoutBegin(void);
MORWICK_API int32_t universalNonFiscalPrintoutBeginInternalPrint(void);
MORWICK_API int32_t universalNonFiscalPrintoutBeginFilePrint(void);

/* Fills line `number` (0 to 99) of the template; the device does not acknowledge it. In the free text of an STX device
 * `number` is a line code instead, and `addLineFeed` is not used: 10, 30, 20 and 40 are the styles 0 to 3 with flag 1,
 * 50, 70, 60 and 80 the same with flag 0, and 1 and 90 the device's two special lines; else MORWICK_E_PARAMETER. */
MORWICK_API int32_t pNonFiscalPrintoutLine(int32_t number, const char* text, int32_t addLineFeed);

/* Prints a free line. A text that begins with 'B' is not printed as such: its rest goes to the device's "qBI" command.
 * In the free text of an STX device, `text` is any two characters, a line code of two digits, and the line. */
MORWICK_API int32_t pAddNonFiscalPrintoutLine(const char* text);

/* From model 15 on: a line of free text with one or two texts, each in a style counted from 0. `second` may be null;
 * the device then gets `layout` in its place. The texts are not converted. Does not connect, or refuse during a
 * receipt. */
MORWICK_API int32_t addNonFiscalPrintoutLineSTX(const char* first, const char* second, uint32_t layout, uint32_t flag,
                                                int32_t firstStyle, int32_t secondStyle);

/* Ends the printout and, unless it is the free text of an STX device, waits for the printer. */
MORWICK_API int32_t NonFiscalPrintoutEnd(void);

/* The printout that checks articles: `operation` 1 begins it, 0 adds the article `name`, 2 ends it. `name` is never
 * null. The byte protocol sends its first 28 characters and `taxRate`; an STX device gets the name alone. */
MORWICK_API int32_t pControlPrintout(int32_t operation, const char* name, int32_t taxRate);

/* ------------------------------------------------------------------------------------------------------------------
 * Reports
 */

/* Closes the day. Like every report, it gives MORWICK_E_RECEIPT_OPEN during a receipt, and the byte protocol waits for
 * the printer. With `unconditionally` 0 a day without receipts is not closed: MORWICK_E_NO_SALES, but 0 on an STX
 * device. The other three forms also choose where it is printed. Any choice for one print ends with the call. */
MORWICK_API int32_t DailyReport(int32_t unconditionally);
MORWICK_API int32_t DailyReportViaDeviceSettingsPrint(int32_t unconditionally);
MORWICK_API int32_t DailyReportInternalPrint(int32_t unconditionally);
MORWICK_API int32_t DailyReportPaperPrint(int32_t unconditionally);

/* The report from the first date to the second, non-fiscal when `fiscal` is 0. Years are 1 to 99; a part of a date that
 * cannot be gives MORWICK_E_OUT_OF_RANGE. */
MORWICK_API int32_t PeriodReport(int32_t fiscal, int32_t yy1, int32_t mm1, int32_t dd1, int32_t yy2, int32_t mm2,
                                 int32_t dd2);

/* The report of a month, or of a range of daily reports. `fiscal` is 0 or 1, and `year` has two digits. The device's
 * refusals in the byte protocol are MORWICK_E_REPORT_DATES to MORWICK_E_PARAMETER. */
MORWICK_API int32_t MonthlyReport(int32_t fiscal, int32_t year, int32_t month);
MORWICK_API int32_t NumberReport(int32_t fiscal, int32_t firstNumber, int32_t lastNumber);

/* The articles that the device no longer sells because their VAT rate was changed. */
MORWICK_API int32_t LockedArticlesReport(void);

/* The device's own account of its state. */
MORWICK_API int32_t PrinterStatusReport(void);

/* ------------------------------------------------------------------------------------------------------------------
 * Readouts
 */

/* All readouts but the device's name give MORWICK_E_RECEIPT_OPEN during a receipt. */

/* The number of receipts since the last daily report. */
MORWICK_API int32_t ReceiptNumber(int32_t* number);
MORWICK_API int32_t xReceiptNumber(void);

/* The number of the last daily report. */
MORWICK_API int32_t DailyReportNumber(int32_t* number);
MORWICK_API int32_t xDailyReportNumber(void);

/* The date, in the device's own order, and the time: "25.03.18;14:30:05". Models 1 to 3, 5 and 6 give no seconds. The
 * buffer takes 42 bytes, of which a clock in working order fills 18. */
MORWICK_API int32_t pReadClock(char* clock);
MORWICK_API char* xReadClock(void);
MORWICK_API int32_t sReadClock(char* clock);

/* The family and the code of the connected model; the buffer takes 32 bytes. */
MORWICK_API int32_t pDeviceName(char* name);
MORWICK_API char* xDeviceName(void);
MORWICK_API int32_t sDeviceName(char* name);

/* The unique number of the fiscal memory. The buffer takes 14 bytes on the byte protocol; an STX device chooses the
 * length itself, and at most 4096 bytes are written. */
MORWICK_API int32_t pReadUniqueNumber(char* number);
MORWICK_API char* xReadUniqueNumber(void);
MORWICK_API int32_t sReadUniqueNumber(char* number);

/* The sales of all rates, in grosze, as a decimal text; the buffer takes 13 bytes. On the byte protocol
 * MORWICK_E_NO_VAT_RATES when no rate is defined. */
MORWICK_API int32_t pReadTotal(char* total);
MORWICK_API char* xReadTotal(void);
MORWICK_API int32_t sReadTotal(char* total);

/* The same for the rate "A" to "G", or for all with "+". On the byte protocol "A+" is the sum as well; there an unused
 * rate gives MORWICK_E_RATE_UNDEFINED and any other selector MORWICK_E_OUT_OF_RANGE. */
MORWICK_API int32_t pReadSelTotal(const char* selector, char* total);
MORWICK_API char* xReadSelTotal(const char* selector);
MORWICK_API int32_t sReadSelTotal(const char* selector, char* total);

/* Models 10, 11 and from 15 on: the day's totalizers of the rates A to G, in grosze. `set` is 1 or 2. A failure may
 * leave the first outputs written. */
MORWICK_API int32_t pReadDailyTotalizers(int32_t set, uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d, uint32_t* e,
                                         uint32_t* f, uint32_t* g);

/* Models from 10 on: the day's two counters. */
MORWICK_API int32_t pReadDailyCounters(int32_t* first, int32_t* second);

/* ------------------------------------------------------------------------------------------------------------------
 * Device settings
 */

/* Opens drawer 1, 2 or 3 (else MORWICK_E_DRAWER_NUMBER). An STX device has one drawer and takes any number. */
MORWICK_API int32_t OpenDrawer(int32_t drawerNumber);

/* Feeds the paper by 0 to 255 lines; not during a receipt. */
MORWICK_API int32_t WriteLineFeed(int32_t lineFeeds);

/* Sets the time of day and keeps the date; not during a receipt. On the byte protocol the clock moves by 1 to 60
 * minutes (MORWICK_E_CLOCK_SHIFT_ZERO, _SHIFT_TOO_LARGE), once (_ALREADY_SHIFTED), and only before the first receipt
 * after a daily report (MORWICK_E_SALES_SINCE_REPORT). */
MORWICK_API int32_t ChangeTime(int32_t hour, int32_t minute);

/* The till's number and the cashier's code on the printouts; not during a receipt. On the byte protocol, models 10 to
 * 14 take 0 to 999 and 21 characters, the others 0 to 99 and 2 characters. MORWICK_E_BAD_VALUE for the number. */
MORWICK_API int32_t pWriteECRCashierCode(int32_t ecrCode, const char* cashierCode);

/* The three configuration bytes of a group, each 0 to 255. Both are byte commands on every device. */
MORWICK_API int32_t ReadConfigBytes(int32_t group, int32_t* byte1, int32_t* byte2, int32_t* byte3);
MORWICK_API int32_t WriteConfigBytes(int32_t byte1, int32_t byte2, int32_t byte3, int32_t byte4);

/* Loads the logo from a BMP file. An STX device gets the file as it is; its name must end in ".bmp", and
 * MORWICK_E_PARAMETER stands for a missing file too. Models 13 and 14 need 130560 bytes of picture, models 8 to 12,
 * 15 to 20, 35, 36 and 46 192 x 64 points of one bit: MORWICK_E_CANNOT_OPEN_FILE, MORWICK_E_BAD_BITMAP. The other
 * models of the byte protocol then give MORWICK_E_NOT_ON_THIS_MODEL. */
MORWICK_API int32_t pWriteLogo(const char* path);

/* The three lines under every receipt. The byte protocol cuts them to 40 characters; an STX device gets them in the
 * host's code page. */
MORWICK_API int32_t pWriteFooterLines(const char* line1, const char* line2, const char* line3);

/* The lines come in the device's code page. Each buffer takes 41 bytes on the byte protocol; an STX device chooses the
 * length itself, and at most 4096 bytes are written. */
MORWICK_API int32_t pReadFooterLines(char* line1, char* line2, char* line3);

/* Programs the VAT rates: 25500 leaves a rate unused and 10000 is the exempt one. `quantityOfRates` is not used: models
 * 1 and 5 take A to D in whole per cent, models 2, 3 and 6 A to F. Not during a receipt; on the byte protocol only
 * right after a daily report (MORWICK_E_SALES_SINCE_REPORT), with MORWICK_E_VAT_NOT_WRITTEN for a rate that the device
 * cannot take or did not take. */
MORWICK_API int32_t SetVAT(int32_t quantityOfRates, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f,
                           int32_t g);

/* ------------------------------------------------------------------------------------------------------------------
 * Receipt header
 *
 * Models 29 to 31 and 33 to 37, which report their own limits; the others give MORWICK_E_NOT_SUPPORTED. None of these
 * connects or converts a text to the device's code page. A null text gives MORWICK_E_INTERNAL.
 */

/* Each buffer takes the longest text that the device allows for its field and a zero; 1024 bytes always do. */
MORWICK_API int32_t GetHeaderAddress(char* postCode, char* postTown, char* town, char* street, char* houseNo,
                                     char* apartmentNo);

/* MORWICK_E_BAD_VALUE for a text over the device's limit, or a post code more than one character under it. */
MORWICK_API int32_t SetHeaderAddress(const char* postCode, const char* postTown, const char* town, const char* street,
                                     const char* houseNo, const char* apartmentNo);

/* One line of the seller's name, counted from 1. At most `bufferLength` bytes are written, the terminating zero
 * included. `size` is the length of the whole line, also when it was cut (the result is still 0), and 0 on failure. */
MORWICK_API int32_t GetHeaderNameLine(int32_t lineNo, char* buffer, int32_t bufferLength, int32_t* size);

/* The same for all lines that are not empty, each followed by a line feed. `lastLine` is the number of the last. */
MORWICK_API int32_t GetHeaderName(char* buffer, int32_t bufferLength, int32_t* lastLine, int32_t* size);

/* MORWICK_E_BAD_VALUE for a line that the device does not have. The device itself judges the length. */
MORWICK_API int32_t SetHeaderNameLine(int32_t lineNo, const char* text);

/* ------------------------------------------------------------------------------------------------------------------
 * Customer display
 *
 * The functions before pDisplayKX410 do not connect, and those of them that talk to the device need a virtual cash
 * register (models 35 to 37, 42 and 43; else MORWICK_E_NOT_SUPPORTED). Its displays are numbered 1 to 50: another
 * number gives MORWICK_E_BAD_VALUE. A null text gives MORWICK_E_INTERNAL.
 */

/* 0 when the display is there; the device refuses otherwise. */
MORWICK_API int32_t CheckDisplayPresent(int32_t displayNo);

/* Removes the display from the device's list. */
MORWICK_API int32_t DeleteDisplay(int32_t displayNo);

/* Shows a text of up to 100 bytes, or a QR code of up to 500. */
MORWICK_API int32_t DisplayTestString(int32_t displayNo, const char* text);
MORWICK_API int32_t DisplayTestQRCode(int32_t displayNo, const char* code);

/* Each buffer takes 4097 bytes. A display that is not on the network has an empty address and port 0. */
MORWICK_API int32_t GetDisplayConfiguration(int32_t displayNo, char* type, char* version, char* ipAddress,
                                            int32_t* port);

/* The three texts are UTF-8, of up to 4096 bytes each. With an empty address the port is left out. The display's
 * number goes to the device unchecked. */
MORWICK_API int32_t SetDisplayConfiguration(int32_t displayNo, const char* type, const char* version,
                                            const char* ipAddress, int32_t port);

/* Sends a text of at most one byte to the display during a receipt; MORWICK_E_NO_RECEIPT at any other time. */
MORWICK_API int32_t SendAddDispData(const char* text);

/* The display that the library names to the device before a document begins: at load the entry "DisplayNo" of
 * config.txt, or none, which reads as 0. Setting it checks no range and writes no file; `mode` has no effect. */
MORWICK_API int32_t GetDisplayNo(int32_t* displayNo);
MORWICK_API int32_t SetDisplayNo(int32_t displayNo, int32_t mode);

/* Models 1 to 3, 5 and 6 (else MORWICK_E_NOT_ON_THIS_MODEL), outside a receipt: shows the first 9 characters of the
 * text, or 40 on a display of two lines. `number` picks the line of a display that numbers them; 4 sends byte
 * command 117 in place of a text. MORWICK_E_UNPRINTABLE_TEXT when ESC and 'S' follow each other in a line. */
MORWICK_API int32_t pDisplayKX410(int32_t number, const char* text);
MORWICK_API int32_t sDisplayKX410(int32_t number, const char* text);

/* ------------------------------------------------------------------------------------------------------------------
 * Device services and memory
 *
 * None of these connects. A device that lacks the service gives MORWICK_E_NOT_SUPPORTED, and a null text
 * MORWICK_E_INTERNAL.
 */

/* STX devices: the 32 bits of status group 1 to 6; MORWICK_E_SELECTOR for any other. */
MORWICK_API int32_t ReadStatusBytesSTX(int32_t group, uint32_t* value);

/* Virtual cash registers: an authorisation on the payment terminal. `receiptId` has 1 to 20 characters and
 * `currency` 3. The four amounts, 0 to 999999999, and the two values of the answer are passed on by position. */
MORWICK_API int32_t PaymentAuthorizationLPB(const char* receiptId, int32_t amount1, int32_t amount2, int32_t amount3,
                                            int32_t amount4, const char* currency, int32_t* valueA, int32_t* valueB);

/* Virtual cash registers: pairs the device. The tax number has 10 characters and the code up to 10; the code is kept
 * out of the log, and so is the login that the device gives. `login` takes 101 bytes. */
MORWICK_API int32_t PairDevice(const char* taxNumber, const char* pairingCode, char* login, int32_t* fiscalise);

/* Virtual cash registers: how far the initialisation has come. `description` takes 4097 bytes. */
MORWICK_API int32_t GetInitializationStatus(int32_t* step, char* description, int32_t* percent);

/* STX devices: switches the device to fiscal mode. */
MORWICK_API int32_t SwitchToFiscalMode(void);

/* Prints copies from the electronic journal; models up to 9 give MORWICK_E_NOT_ON_THIS_MODEL. Kinds 1 and 2 print
 * the range `from` to `to`, and the others ignore it. MORWICK_E_NOTHING_PRINTED when a device of the byte protocol
 * finds nothing to print. */
MORWICK_API int32_t EJPrintouts(int32_t kind, int32_t parameter, int32_t from, int32_t to);

/* Sends `command`, a mnemonic and its groups with their separators, as the data of one text frame, whatever the
 * protocol of the connection. `answer` takes 1024 bytes and gets the answer's data without its first character,
 * the error number 0 or the separator after an empty one. A text that holds an FS goes out as it stands, FS and all.
 * The log shows the frame as sent up to where a device may read a login or a pairing in it: a command that begins
 * with `OLU` or `OPU`, first in the text or after an FS, past the FS and GS bytes before it. From there on it shows
 * `*`, the CRC too, and what comes back is masked as the answer of a login or a pairing is. A text that begins with
 * `OLU` or `OPU` and then a GS or nothing shows as the frames of a login or a pairing do. */
MORWICK_API int32_t TavexSTXCommand(const char* command, char* answer);

/* STX devices: when the clock of the fiscal memory was last changed, as yyMMddhhmm; the buffer takes 11 bytes. */
MORWICK_API int32_t ReadFiscalMemoryDateTimeModification(char* dateTime);

/* Models 29 to 45: one block of a memory, as the text that the device sends; `data` takes 1024 bytes. The address is
 * hexadecimal text, or a number in the forms that end in I. A null pointer gives MORWICK_E_BAD_VALUE. */
MORWICK_API int32_t ReadFiscalMemoryData(const char* address, char* data);
MORWICK_API int32_t ReadProtectedMemoryData(const char* address, char* data);
MORWICK_API int32_t ReadFiscalMemoryDataI(const uint64_t* address, char* data);
MORWICK_API int32_t ReadProtectedMemoryDataI(const uint64_t* address, char* data);

/* Models 29 to 45: the three addresses and the protection value that describe a memory. A text takes 17 bytes; the
 * forms that end in I give the addresses as numbers, all 0 after a failure. A null pointer gives
 * MORWICK_E_BAD_VALUE. */
MORWICK_API int32_t ReadFiscalMemoryInformation(char* address1, char* address2, char* address3,
                                                int32_t* memoryProtected);
MORWICK_API int32_t ReadProtectedMemoryInformation(char* address1, char* address2, char* address3,
                                                   int32_t* memoryProtected);
MORWICK_API int32_t ReadFiscalMemoryInformationI(uint64_t* address1, uint64_t* address2, uint64_t* address3,
                                                 int32_t* memoryProtected);
MORWICK_API int32_t ReadProtectedMemoryInformationI(uint64_t* address1, uint64_t* address2, uint64_t* address3,
                                                    int32_t* memoryProtected);

/* ------------------------------------------------------------------------------------------------------------------
 * Electronic receipts
 *
 * Models 38 to 41 and 45 unless said otherwise; the others give MORWICK_E_NOT_SUPPORTED. None of these connects. A
 * receipt is named by the number of its daily report, 1 to 1830, and its own number.
 */

/* Any STX device: whether the link and the QR code of an e-receipt are printed, and whether its sending is checked.
 * Any number but 0 turns a setting on, and each reads as 0 or 1. */
MORWICK_API int32_t SetTextLinkOnPrintout(int32_t on);
MORWICK_API int32_t SetEQRcodePrint(int32_t on);
MORWICK_API int32_t SetEReceiptSendControl(int32_t on);
MORWICK_API int32_t GetEReceiptSettings(int32_t* textLink, int32_t* qrCode, int32_t* sendControl);

/* Opens an e-receipt, in place of ReceiptBegin. The two switches go to the device as 0 or 1. */
MORWICK_API int32_t OpenEReceipt(int32_t firstFlag, int32_t secondFlag);

/* Sets or clears what the e-receipt says of the customer: a telephone number of up to 20 bytes and five texts of up
 * to 200, each with a flag that goes to the device as 0 or 1. A null text counts as empty. */
MORWICK_API int32_t AddSaleCustomerData(const char* phoneNumber, int32_t phoneNumberFlag, const char* email,
                                        int32_t emailFlag, const char* clientCode, int32_t clientCodeFlag,
                                        const char* clientCodeMF, int32_t clientCodeMFFlag,
                                        const char* salesNetworkCode, int32_t salesNetworkCodeFlag,
                                        const char* otherInfo, int32_t otherInfoFlag);
MORWICK_API int32_t DeleteSaleCustomerData(void);

/* Any STX device: prints a receipt that the device keeps, or its QR code. */
MORWICK_API int32_t PrintLastReceipt(void);
MORWICK_API int32_t PrintReceiptFromHistory(int32_t dailyReportNo, int32_t receiptNo);
MORWICK_API int32_t PrintLastReceiptQr(void);
MORWICK_API int32_t PrintReceiptQrFromHistory(int32_t dailyReportNo, int32_t receiptNo);

/* The last receipt that the device has sent to the server; 0 and 0 when there is none. */
MORWICK_API int32_t ReadLastEReceiptSendToServer(int32_t* dailyReportNo, int32_t* receiptNo);

/* Also on virtual cash registers: the link of an e-receipt; the buffer takes 301 bytes. */
MORWICK_API int32_t ReadEReceiptLink(int32_t dailyReportNo, int32_t receiptNo, char* link);
MORWICK_API int32_t ReadLastEReceiptLink(char* link);

/* Reads a receipt's signed data, one part a call: repeat it with the same numbers until `lastPart` is 1. `data`
 * takes up to 1024 bytes and gets no terminating zero, so clear it before each call. After a failure the same call
 * may be repeated. */
MORWICK_API int32_t ReadEReceiptJws(int32_t dailyReportNo, int32_t receiptNo, char* data, int32_t* lastPart);

/* ------------------------------------------------------------------------------------------------------------------
 * The link, outside any connection; these leave no result code behind
 */

/* Discards what waits in the buffers of the serial port; does nothing on TCP.
 * Returns 0, 2 when no port is open, or the system's error number. */
MORWICK_API int32_t CzyscPortSzeregowy(void);

/* While the low byte of `keep` is not 0, an open link is neither closed nor opened anew. 0 closes it at once. */
MORWICK_API void UstawieniePozostawiacOtwartyPortSzeregowy(int32_t keep);

/* Notes that another device may have been connected. */
MORWICK_API void ZadanieOdswiezeniaDanychIdentyfikujacychKase(void);

/* ------------------------------------------------------------------------------------------------------------------
 * C texts in buffers of 4096 bytes; a text that already has 4095 characters is not extended
 */

/* 1 when the two texts are equal byte for byte, else 0. */
MORWICK_API uint8_t JednakoweNapisy(const char* first, const char* second);

/* Sets all 4096 bytes to 0. */
MORWICK_API void ZerowanieNapisu(char* text);

/* Puts the character after the text. */
MORWICK_API void DolaczenieZnakuDoNapisu(char* text, char character);

/* Puts the character before the text. */
MORWICK_API void DolaczenieNapisuDoZnaku(char character, char* text);

#ifdef __cplusplus
}
#endif

#endif
