/* Morwick: the C interface to fiscal cash registers and printers.
 *
 * Call one function at a time. Unless it says otherwise, a function returns a result code (result_codes.h), gives
 * MORWICK_E_NULL_POINTER for a null pointer, and first connects with the last settings when no connection stands.
 * Texts are Windows-1250. Amounts are in grosze, and VAT rates in hundredths of a per cent.
 *
 * Some operations come in up to three forms, told by their first letter:
 *   p  writes into the caller's buffer and returns the code;
 *   x  returns the value itself, a text in one buffer of the library that the next x-form overwrites, and leaves the
 *      code for LastError;
 *   s  is the p-form, but writes the caller's buffer only on success, and also leaves the code for LastError. */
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
 * line waits up to 40 s for a byte. MORWICK_E_CANNOT_OPEN_PORT; MORWICK_E_RECEIVE_TIMEOUT when no device answers. */
MORWICK_API int32_t CommunicationInit(int32_t portNo, int32_t baudRate, int32_t timeout);

/* The same over TCP, to a host name or address. `timeout` is the longest wait for a byte in seconds; below 1 it is 10.
 * MORWICK_E_CANNOT_OPEN_PORT when the connection is not made. Implies OptimizeTransmission. */
MORWICK_API int32_t CommunicationInit2(const char* address, int32_t port, int32_t timeout);

/* Closes the link and forgets the device. */
MORWICK_API int32_t CommunicationEnd(void);

/* The protocol of the next connections: 0 detect, 2 STX text frames, any other number the byte protocol. */
MORWICK_API int32_t forceProtocol(int32_t protocol);

/* Byte protocol: leaves out the status checks around each item, until the receipt or the connection ends. */
MORWICK_API int32_t OptimizeTransmission(void);

/* Opens the link without looking for a device; time-outs are in seconds. After a TCP connection it opens that again. */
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

/* The code of the last x- or s-form, or of a later failed exchange. Reading it sets it back to 0. */
MORWICK_API int32_t LastError(void);

/* The Polish description of a result code; the buffer takes 1024 bytes. Returns the low byte of `errNo` itself. When an
 * STX device has just refused a command, or for MORWICK_E_STX, the device's own description is fetched and 0 returned;
 * if that fails the buffer is left alone. Call it before any other function, which would clear the device's error. */
MORWICK_API int32_t pErrMessage(int32_t errNo, char* description);
MORWICK_API char* xErrMessage(int32_t errNo);
MORWICK_API int32_t sErrMessage(int32_t errNo, char* description);

/* The number with which an STX device last refused a command. Does not connect. */
MORWICK_API int32_t LastSTXError(int32_t* errorNo);

/* Whether arguments are logged (at level 4 and up) while the log goes to the console alone. On at load. */
MORWICK_API int32_t SetDebugMode(void);
MORWICK_API int32_t ClearDebugMode(void);

/* ------------------------------------------------------------------------------------------------------------------
 * The device and its state
 */

/* The driver's code for the model (1 to 45; 46 when it is not known) and the version of the device's program. */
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
 * whether it can print. Gives the fault that it finds, such as MORWICK_E_NO_PAPER. Does not connect. */
MORWICK_API int32_t PrintControl(int32_t check);

/* ------------------------------------------------------------------------------------------------------------------
 * Texts and amounts; none of these talks to the device
 */

/* Returns how many of the first 28 characters are letters, digits or one of % , . / \ (a count, not a code). */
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

/* Where the next document is printed: 0 into the device's memory, 1 on paper, any other number as the device is set. */
MORWICK_API int32_t SetPrintoutForOnePrint(int32_t method);

/* ------------------------------------------------------------------------------------------------------------------
 * Receipts
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Payments and the end of a receipt
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Invoices
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Non-fiscal printouts
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Reports
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Readouts
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Device settings
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Receipt header
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Customer display
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Device services and memory
 */

/* ------------------------------------------------------------------------------------------------------------------
 * Electronic receipts
 */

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
