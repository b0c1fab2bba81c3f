/* Records of the connection, the versions and the printer's status. */
#ifndef QUOREL_RECORDS_DRIVER_H
#define QUOREL_RECORDS_DRIVER_H

#include <stdint.h>

/** The declared room of an "open" text, the last field of its record.
 *
 * The driver reads such a text up to its NUL, so the host's record may be shorter or longer than declared. It fills one
 * up to the `size` given to qrel_ioctrl, or up to this many bytes when `size` does not reach the field. */
enum { QREL_OPEN_TEXT_SIZE = 256 };

/** The bits of SerialSettings.flowControl; the first wins when both are set. With neither, DTR and RTS are held off
 * and a CTS handshake that the port already had stays on. */
enum { QREL_FLOW_HARDWARE = 1, QREL_FLOW_XON_XOFF = 2 };

typedef struct SerialSettings {
    char port[12]; /**< such as "COM3" */
    int32_t baud;
    int32_t dataBits;
    int32_t stopBits; /**< 0 one, 1 one and a half, 2 two */
    int32_t parity;   /**< 0 none, 1 odd, 2 even, 3 mark, 4 space */
    int32_t reserved;
    int32_t writeTimeoutMs;
    int32_t flowControl;
    int32_t threaded; /**< 1: threads of the driver read and write the port */
    int32_t replyTimeoutMs;
} SerialSettings;

typedef struct TcpSettings {
    char host[128]; /**< a dotted IPv4 address */
    int32_t port;
    int32_t replyTimeoutMs;
} TcpSettings;

typedef struct DriverVersion {
    char name[100];
    int32_t version; /**< the major number in the high 16 bits, the minor in the low */
    char text[100];
} DriverVersion;

typedef struct PrinterVersion {
    char name[100];
    char version[10];
} PrinterVersion;

/** The answer to DLE: the state of the mechanism. */
typedef struct DleStatus {
    int32_t IsOnline;
    int32_t isPaperOut;
    int32_t isPrinterErr;
    int32_t valid; /**< 0 when noise came in place of the answer */
} DleStatus;

/** The answer to ENQ: how the last command went. */
typedef struct EnqStatus {
    int32_t bit3;
    int32_t lastCommandOK;
    int32_t bit1; /**< the status check fetches the number of an error only when this is set */
    int32_t bit0; /**< QREL_CHECK_DOCUMENT_TOTAL fails unless this is set */
} EnqStatus;

/** The "@s" answer: three numbers, then bits of its four status bytes from bit 7 down, each as 0 or 1. */
typedef struct ExtStatus {
    int32_t numbers[3];
    int32_t fourthByteBits[8];
    int32_t thirdByteBits[1];
    int32_t secondByteBits[2];
    int32_t firstByteBits[2];
} ExtStatus;

typedef struct StatusRecord {
    int32_t errorCode; /**< the printer's number for the last rejected command */
    int32_t reserved;
    char errorText[200]; /**< in Polish, Windows-1250; empty for a number without a text */
    DleStatus dleStatus;
    char reserved2[64];
    EnqStatus enqStatus;
} StatusRecord;

#endif
