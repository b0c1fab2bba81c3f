/* Morwick: the C interface to fiscal cash registers and printers. */
#ifndef MORWICK_H
#define MORWICK_H

#include <stdint.h>

#include "morwick/api.h"
#include "morwick/result_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The link, outside any connection: these leave no result code behind. */

/* Discards what waits in the buffers of the serial port; does nothing on TCP.
 * Returns 0, 2 when no port is open, or the system's error number. */
MORWICK_API int32_t CzyscPortSzeregowy(void);

/* While the low byte of `keep` is not 0, an open link is neither closed nor opened anew. 0 closes it at once. */
MORWICK_API void UstawieniePozostawiacOtwartyPortSzeregowy(int32_t keep);

/* Notes that another device may have been connected. */
MORWICK_API void ZadanieOdswiezeniaDanychIdentyfikujacychKase(void);

/* C texts in buffers of 4096 bytes. A text that already has 4095 characters is not extended. */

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
