/* Sells a few items on a fiscal cash register or printer, with a discount, a void and two payments.
 *
 *     receipt ADDRESS PORT      over TCP
 *     receipt COMn [BAUD]       over a serial line
 *
 * On a real device this is a real, taxed sale. When the end of the receipt fails, it finds out over a new connection
 * whether the device recorded the receipt all the same. It exits with 0 when the device recorded the receipt.
 */
#include <stdio.h>
#include <stdlib.h>

#include "morwick/morwick.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

enum { VOIDED = 0, SALE = 1, DISCOUNT = 1 };
enum { RATE_A = 1, RATE_B, RATE_C };

/* The library takes and gives texts in Windows-1250. */
static const char bread[] = "Chleb \xBFytni krojony";    /* Chleb żytni krojony */
static const char apples[] = "Jab\xB3ka gr\xF3jeckie";   /* Jabłka grójeckie */
static const char cheese[] = "Ser \xBF\xF3\xB3ty Gouda"; /* Ser żółty Gouda */
static const char candle[] = "\x8Cwieca zapachowa";      /* Świeca zapachowa */
static const char cash[] = "GOT\xD3WKA";                 /* GOTÓWKA */

/* The codes of the link and the connection, after which the device holds no error number of its own: asking for one
 * would only wait again for a device that may not answer. Any other code of 2 to 99 comes from the device itself. */
static int isLinkError(int32_t code) {
    static const int32_t linkErrors[] = {
        MORWICK_E_CANNOT_OPEN_PORT,
        MORWICK_E_PORT_ALREADY_OPEN,
        MORWICK_E_UNSUPPORTED_DEVICE,
        MORWICK_E_SEND_TIMEOUT,
        MORWICK_E_RECEIVE_TIMEOUT,
        MORWICK_E_BAD_ANSWER,
        MORWICK_E_NAK,
        MORWICK_E_SERIAL_OVERRUN,
        MORWICK_E_SERIAL_PARITY,
        MORWICK_E_SERIAL_FRAMING,
        MORWICK_E_TCP_SEND,
        MORWICK_E_TCP_TIMEOUT,
        MORWICK_E_SOCKET,
        MORWICK_E_UNKNOWN_HOST,
        MORWICK_E_MISSING_INPUT,
        MORWICK_E_NOT_CONNECTED,
    };
    size_t index;
    for (index = 0; index < sizeof linkErrors / sizeof linkErrors[0]; ++index) {
        if (code == linkErrors[index]) {
            return 1;
        }
    }
    return 0;
}

/* Says why a step failed: the code and its description, and after a refusal the device's own error number, which its
 * service looks up. Both are fetched at once: any other call would clear the device's error. */
static int ok(const char* step, int32_t code) {
    char description[1024] = "";
    int32_t deviceError = 0;
    int refused;
    if (code == MORWICK_OK) {
        return 1;
    }
    refused = !isLinkError(code) && LastSTXError(&deviceError) == MORWICK_OK && deviceError != 0;
    pErrMessage(code, description);
    if (refused) {
        fprintf(stderr, "%s: error %d, the device's error %d: %s\n", step, (int)code, (int)deviceError, description);
    } else {
        fprintf(stderr, "%s: error %d %s\n", step, (int)code, description);
    }
    return 0;
}

/* Prices are in grosze, and `quantity` has `decimals` places. The library works out the value. */
static int item(int32_t sale, const char* name, int32_t rate, int32_t quantity, int32_t decimals, const char* unit,
                int32_t price) {
    return ok(name, pReceiptItemEx(sale, name, rate, 0, quantity, decimals, unit, price));
}

static int enterSale(void) {
    return item(SALE, bread, RATE_C, 2, 0, "szt.", 450) && item(SALE, apples, RATE_C, 1250, 3, "kg", 398) &&
           item(SALE, cheese, RATE_B, 350, 3, "kg", 3290) && ok("discount", DiscountOrSurcharge(DISCOUNT, 150)) &&
           item(SALE, candle, RATE_A, 1, 0, "szt.", 1299) && item(VOIDED, candle, RATE_A, 1, 0, "szt.", 1299) &&
           ok("card", pFillPayment(1, "KARTA", 1000, 0)) && ok("cash", pFillPayment(2, cash, 2000, 600));
}

/* A failed line is never repeated, since the device may have taken it: the whole receipt is given up. */
static void giveUp(void) {
    const int32_t code = ReceiptCancel();
    if (code != MORWICK_E_NO_RECEIPT && code != MORWICK_E_RECEIPT_CANCELLED) {
        ok("cancel", code);
    }
    ErasePayments(); /* they would be sent with the next receipt */
}

/* Where the device is: a COM port, or an address and a TCP port. */
static const char* address;
static int comPort, baudRate, tcpPort;

static int32_t connectToDevice(void) {
    const int timeoutSeconds = 10;
    return address ? CommunicationInit2(address, tcpPort, timeoutSeconds)
                   : CommunicationInit(comPort, baudRate, timeoutSeconds);
}

/* How long the example waits before it tries again. */
enum { SECONDS_BETWEEN_TRIES = 5 };

/* A till waits here while its cashier checks the device and its cable, and tries again when the cashier says so. */
static void waitForTheCashier(void) {
    printf("Check the device and its cable: trying again in %d seconds.\n", SECONDS_BETWEEN_TRIES);
    fflush(stdout);
#ifdef _WIN32
    Sleep(SECONDS_BETWEEN_TRIES * 1000);
#else
    sleep(SECONDS_BETWEEN_TRIES);
#endif
}

/* A failed end may have closed the receipt: the device may have lost only its answer. A new connection cancels a
 * receipt that is still open, and the device's receipt count then tells. A till keeps trying while its cashier checks
 * the device and the cable; this example gives up after three tries. Returns 1 when the receipt was recorded. */
static int settleFailedEnd(int32_t receiptsBefore) {
    int32_t receipts;
    int tries;
    ErasePayments();
    for (tries = 0; tries < 3; ++tries) {
        if (tries > 0) {
            waitForTheCashier();
        }
        if (ok("connect again", connectToDevice()) && ok("receipt count", ReceiptNumber(&receipts))) {
            if (receipts == receiptsBefore + 1) {
                puts("The device recorded the receipt: do not sell it again.");
                return 1;
            }
            if (receipts == receiptsBefore) {
                puts("The device did not record the receipt, and it is cancelled: it may be sold again.");
                return 0;
            }
            break;
        }
    }
    puts("The receipt is in doubt: do not sell it again before the device has been checked.");
    return 0;
}

static int sell(void) {
    int32_t receiptsBefore;
    if (!ok("conditions", ReceiptConditions()) || !ok("receipt count", ReceiptNumber(&receiptsBefore)) ||
        !ok("begin", ReceiptBegin())) {
        return 0;
    }
    if (!enterSale()) {
        giveUp();
        return 0;
    }
    return ok("end", ReceiptEnd(0)) || settleFailedEnd(receiptsBefore);
}

int main(int argc, char** argv) {
    int sold;
    if ((argc == 2 || argc == 3) && sscanf(argv[1], "COM%d", &comPort) == 1) {
        baudRate = argc == 3 ? atoi(argv[2]) : 9600;
    } else if (argc == 3) {
        address = argv[1];
        tcpPort = atoi(argv[2]);
    } else {
        fputs("usage: receipt ADDRESS PORT\n       receipt COMn [BAUD]\n", stderr);
        return EXIT_FAILURE;
    }
    sold = ok("connect", connectToDevice()) && sell();
    CommunicationEnd();
    return sold ? EXIT_SUCCESS : EXIT_FAILURE;
}
