/* Quorel, the driver for online fiscal printers: the interface that hosts compile against (C99 or C++).
 *
 * A host calls qrel_init, optionally qrel_enable_log, one of the four open functions, any number of qrel_ioctrl and
 * qrel_get_last_error, and qrel_close. Nothing guards the driver's state: make one call at a time, from one thread. */
#ifndef QUOREL_H
#define QUOREL_H

#include "quorel/api.h"
#include "quorel/codes.h"
#include "quorel/layout.h"
#include "quorel/records.h"

#ifdef __cplusplus
extern "C" {
#endif

/** The flags of qrel_ioctrl. Put the first two on the code that reads an answer, not on the one that asks for it. */
enum {
    /** After the command, ask for the printer's state: -1 unless it is ready and accepted the command. A printer that
     * does not answer costs one reply time-out for DLE, or up to four for ENQ, as does a damaged answer to ENQ. */
    QREL_CHECK_STATUS = 1,
    /** After a command that the printer rejected, fetch its error number and return that; -1 for a number that the
     * driver has no text for, and for the number 0 the result as it was. A closing whose own status check fetched the
     * number gives -1 all the same: qrel_get_last_error tells the number. A printer that does not answer costs one
     * reply time-out for ENQ and one for the number. */
    QREL_FETCH_ERROR = 2,
    /** Forget the last document and the last status. On a code that opens a document: have its closing compared with
     * the printer's totals. */
    QREL_COMPARE_AMOUNTS = 4
};

/** Creates the driver's one device object, closing the connection of an earlier one. `value` is not used. Returns 1. */
QUOREL_API int qrel_init(int value);

/** Reports the driver's name and version. Needs no qrel_init. Returns 0. */
QUOREL_API int qrel_drv_version(DriverVersion* out);

/** Asks the printer for its name and version; `out` is a PrinterVersion. Returns 1: empty texts show a failure. */
QUOREL_API int qrel_prn_version(char* out);

/** Logs each connection to a file in `folder` (at most 255 characters; empty: the default folder). Returns 1 or 0. */
QUOREL_API int qrel_enable_log(const char* folder);

/** Stops logging; enabling the log again continues the same file. Returns 1, or 0 before qrel_init. */
QUOREL_API int qrel_disable_log(void);

/** Adds a line to the log of the open connection. Returns 1 when it was written, else 0. */
QUOREL_API int qrel_log_msg(const char* text);

/** Opens `port` (cut to 9 characters) as 8N1 with a flowControl of 0. Returns 1 or 0, as all open functions do. */
QUOREL_API int qrel_open_serial(const char* port, int baud, int threaded);

/** Opens a serial port with the given settings. Every open function first closes an earlier connection, but for a
 * null argument, which gives 0 and leaves the connection as it was. */
QUOREL_API int qrel_open_serial_ex(const SerialSettings* settings);

/** Connects to a dotted IPv4 address (names are not resolved), with a reply time-out of 5 seconds. */
QUOREL_API int qrel_open_tcpip(const char* address, int port);

/** Connects over TCP with the given settings. */
QUOREL_API int qrel_open_tcpip_ex(const TcpSettings* settings);

/** Closes the connection, if there is one. Returns 1, or 0 before qrel_init. */
QUOREL_API int qrel_close(void);

/** Runs the command `code` (codes.h) on its record `data`.
 *
 * `size` matters only for an answer record that ends in an open text: see QREL_OPEN_TEXT_SIZE.
 * Returns 0, -1 for a failure, or with QREL_FETCH_ERROR the printer's error number. Without flags, 0 from a code that
 * sends a command says only that it was sent, and 0 from a code that reads an answer that its record was filled. A
 * code that closes a document asks for the status whatever the flags: 0 only when the printer accepted the closing. The
 * codes of a whole document go by the printer's totals instead: 0 when they grew by the document, and for a whole
 * receipt its closing was written whole. */
QUOREL_API int qrel_ioctrl(int code, void* data, int size, int flags);

/** Copies out what the last status check and error fetch found. A code run with QREL_CHECK_STATUS fills the record
 * afresh; QREL_FETCH_ERROR writes the printer's error number and text there after a command that the printer did not
 * confirm; so do the status checks that the codes closing a document, whole or not, and QREL_CHECK_DOCUMENT_TOTAL run
 * by themselves. QREL_COMPARE_AMOUNTS, a receipt cancel that was sent and the start of a whole document empty it.
 * Nothing else changes it, qrel_init and a -1 that the driver gives by itself (an unknown code, a missing record)
 * included: it may then show an earlier error. Needs no qrel_init. Returns 1; 0 for a null `out`. */
QUOREL_API int qrel_get_last_error(StatusRecord* out);

/** Shows the versions on the display for four seconds and prints a test printout. Returns 0. */
QUOREL_API int qrel_auto_test(void);

#ifdef __cplusplus
}
#endif

#endif
