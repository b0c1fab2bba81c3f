/* Sells a few items on a fiscal cash register or printer, with a discount, a void and two payments.
 *
 *     receipt ADDRESS PORT      over TCP
 *     receipt COMn [BAUD]       over a serial line
 *
 * On a real device this is a real, taxed sale.
 */
#include <stdio.h>
#include <stdlib.h>

#include "morwick/morwick.h"

enum { VOID = 0, SALE = 1, DISCOUNT = 1 };
enum { RATE_A = 1, RATE_B, RATE_C };

/* The library takes and gives texts in Windows-1250. */
static const char bread[] = "Chleb \xBFytni krojony";    /* Chleb żytni krojony */
static const char apples[] = "Jab\xB3ka gr\xF3jeckie";   /* Jabłka grójeckie */
static const char cheese[] = "Ser \xBF\xF3\xB3ty Gouda"; /* Ser żółty Gouda */
static const char candle[] = "\x8Cwieca zapachowa";      /* Świeca zapachowa */
static const char cash[] = "GOT\xD3WKA";                 /* GOTÓWKA */

/* Says why a step failed. The description is fetched at once: any other call would clear the device's error. */
static int ok(const char* step, int32_t code) {
    char description[1024] = "";
    if (code != MORWICK_OK) {
        pErrMessage(code, description);
        fprintf(stderr, "%s: error %d %s\n", step, (int)code, description);
    }
    return code == MORWICK_OK;
}

/* Prices are in grosze, and `quantity` has `decimals` places. The library works out the value. */
static int item(int32_t sale, const char* name, int32_t rate, int32_t quantity, int32_t decimals, const char* unit,
                int32_t price) {
    return ok(name, pReceiptItemEx(sale, name, rate, 0, quantity, decimals, unit, price));
}

static int enterSale(void) {
    return item(SALE, bread, RATE_C, 2, 0, "szt.", 450) && item(SALE, apples, RATE_C, 1250, 3, "kg", 398) &&
           item(SALE, cheese, RATE_B, 350, 3, "kg", 3290) && ok("discount", DiscountOrSurcharge(DISCOUNT, 150)) &&
           item(SALE, candle, RATE_A, 1, 0, "szt.", 1299) && item(VOID, candle, RATE_A, 1, 0, "szt.", 1299) &&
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

static int sell(void) {
    if (!ok("conditions", ReceiptConditions()) || !ok("begin", ReceiptBegin())) {
        return 0;
    }
    if (!enterSale()) {
        giveUp();
        return 0;
    }
    if (!ok("end", ReceiptEnd(0))) {
        /* The answer may have been lost, or the paper may have run out, after the sale was recorded. */
        fputs("See whether the device has recorded the receipt before selling it again.\n", stderr);
        giveUp();
        return 0;
    }
    return 1;
}

int main(int argc, char** argv) {
    const int timeoutSeconds = 10;
    int comPort, sold;
    int32_t connected;
    if ((argc == 2 || argc == 3) && sscanf(argv[1], "COM%d", &comPort) == 1) {
        connected = CommunicationInit(comPort, argc == 3 ? atoi(argv[2]) : 9600, timeoutSeconds);
    } else if (argc == 3) {
        connected = CommunicationInit2(argv[1], atoi(argv[2]), timeoutSeconds);
    } else {
        fputs("usage: receipt ADDRESS PORT\n       receipt COMn [BAUD]\n", stderr);
        return EXIT_FAILURE;
    }
    sold = ok("connect", connected) && sell();
    CommunicationEnd();
    return sold ? EXIT_SUCCESS : EXIT_FAILURE;
}
