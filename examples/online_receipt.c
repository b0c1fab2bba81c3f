/* Prints a receipt on an online printer, with the status check and the amount comparison on.
 *
 *     online_receipt ADDRESS PORT [discount|surcharge RATE]
 *
 * RATE, in hundredths of a percent (1000 is 10 %), gives the receipt a discount or a surcharge at its end. When the end
 * of the receipt fails, it finds out over a new connection whether the printer recorded the receipt all the same, and
 * leaves no receipt open. It exits with 0 when the printer recorded the receipt.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quorel/quorel.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

static const int checked = QREL_CHECK_STATUS | QREL_FETCH_ERROR;

/* Why a command failed when the printer named no error, from what its status check found. */
static const char* unnamedFault(const StatusRecord* status) {
    if (!status->dleStatus.valid) {
        return "the printer does not answer: check that it is on, and its cable";
    }
    if (status->dleStatus.isPaperOut) {
        return "the printer is out of paper";
    }
    if (status->dleStatus.isPrinterErr) {
        return "the printer reports a fault";
    }
    if (!status->dleStatus.IsOnline) {
        return "the printer is off line";
    }
    return "the printer did not confirm it";
}

/* Runs one command, and says why if it failed. Returns 1 for success. */
static int run(int code, void* record, int flags) {
    StatusRecord status;
    if (qrel_ioctrl(code, record, 0, flags) == 0) {
        return 1;
    }
    qrel_get_last_error(&status);
    if (status.errorCode != 0) {
        fprintf(stderr, "command %d failed: error %d %s%s\n", code, (int)status.errorCode, status.errorText,
                status.dleStatus.isPaperOut ? "(out of paper)" : "");
    } else if ((flags & QREL_CHECK_STATUS) != 0) {
        fprintf(stderr, "command %d failed: %s\n", code, unnamedFault(&status));
    } else {
        fprintf(stderr, "command %d failed\n", code);
    }
    return 0;
}

/* Where the printer is. */
static const char* address;
static int port;

/* The printer's number for a cancellation when no receipt is open: "Brak paragonu do zakonczenia". */
enum { NO_RECEIPT_TO_END = 29 };

/* How long the example waits before it tries again. */
enum { SECONDS_BETWEEN_TRIES = 5 };

/* The sum of the printer's receipt totals, in hundredths. Returns 1 when they were read. */
static int readReceiptTotals(long long* sum) {
    Code25Record receipts = {.number = 0};
    Code9Record totals = {0};
    int rate;
    if (qrel_ioctrl(QREL_SELECT_TOTALS, &receipts, sizeof receipts, 0) != 0 ||
        qrel_ioctrl(QREL_REQUEST_RECEIPT_TOTALS, NULL, 0, 0) != 0 ||
        qrel_ioctrl(QREL_READ_RECEIPT_TOTALS, &totals, sizeof totals, 0) != 0) {
        fputs("cannot read the printer's receipt totals\n", stderr);
        return 0;
    }
    for (*sum = 0, rate = 0; rate < 7; ++rate) {
        *sum += totals.totals[rate];
    }
    return 1;
}

/* A till waits here while its cashier checks the printer and its cable, and tries again when the cashier says so. */
static void waitForTheCashier(void) {
    printf("Check the printer and its cable: trying again in %d seconds.\n", SECONDS_BETWEEN_TRIES);
    fflush(stdout);
#ifdef _WIN32
    Sleep(SECONDS_BETWEEN_TRIES * 1000);
#else
    sleep(SECONDS_BETWEEN_TRIES);
#endif
}

/* A failed end may have closed the receipt: the printer may have lost only its answer. Over a new connection, a
 * cancellation tells whether the receipt was still open, and cancels it if it was; the printer's totals tell whether
 * they grew. The receipt is settled only when the two agree, so the till never works out what the printer added for a
 * discount, a surcharge or its rounding. A till keeps trying while its cashier checks the printer; this example gives
 * up after three tries. Returns 1 when the receipt was recorded. */
static int settleFailedEnd(long long totalsBefore) {
    ReceiptCancelRecord cancel = {0};
    long long totals;
    int tries, code;
    for (tries = 0; tries < 3; ++tries) {
        if (tries > 0) {
            waitForTheCashier();
        }
        if (!qrel_open_tcpip(address, port)) {
            fprintf(stderr, "cannot connect to %s:%d\n", address, port);
            continue;
        }
        code = qrel_ioctrl(QREL_RECEIPT_CANCEL, &cancel, sizeof cancel, checked);
        if ((code == 0 || code == NO_RECEIPT_TO_END) && readReceiptTotals(&totals)) {
            if (code == NO_RECEIPT_TO_END && totals > totalsBefore) {
                puts("The printer recorded the receipt: do not sell it again.");
                return 1;
            }
            if (code == 0 && totals == totalsBefore) {
                puts("The printer did not record the receipt, and it is cancelled: it may be sold again.");
                return 0;
            }
            break;
        }
    }
    puts("The receipt is in doubt: do not sell it again before the printer has been checked.");
    return 0;
}

/* The receipt's discount or surcharge, from the command line: "discount" or "surcharge" and a rate. */
typedef struct Adjustment {
    int kind;
    long long rate;
} Adjustment;

/* Returns 1 when the arguments after the port were read. */
static int readAdjustment(int argc, char** argv, Adjustment* adjustment) {
    adjustment->kind = QREL_ADJUST_NONE;
    adjustment->rate = 0;
    if (argc == 3) {
        return 1;
    }
    if (argc != 5) {
        return 0;
    }
    if (strcmp(argv[3], "discount") == 0) {
        adjustment->kind = QREL_DISCOUNT_BY_RATE;
    } else if (strcmp(argv[3], "surcharge") == 0) {
        adjustment->kind = QREL_SURCHARGE_BY_RATE;
    } else {
        return 0;
    }
    adjustment->rate = atoll(argv[4]);
    return adjustment->rate > 0;
}

static int printReceipt(const Adjustment* adjustment) {
    /* Amounts are in hundredths. A quantity is a text, or a number with eight implied decimals. The parameters go to
     * the printer as they stand, unchecked: put there what the till's printer expects. */
    ReceiptBeginRecord begin = {0};
    SaleLineRecord bread = {.lineParameter1 = 1,
                            .name = "Chleb żytni",
                            .quantity = 2 * QREL_QUANTITY_UNIT,
                            .rateLetter = "B",
                            .price = 450,
                            .value = 900};
    SaleLineRecord apples = {.lineParameter1 = 2,
                             .name = "Jabłka",
                             .quantityText = "1.5",
                             .unit = "kg",
                             .rateLetter = "C",
                             .price = 398,
                             .value = 597};
    ReceiptEndRecord end = {.endParameter = 1,
                            .adjustmentKind = adjustment->kind,
                            .total = bread.value + apples.value,
                            .adjustmentRate = adjustment->rate};
    ReceiptCancelRecord cancel = {0};
    long long totalsBefore;

    /* The flag on the begin notes the printer's total, and the end then checks that it grew by this receipt. */
    if (!readReceiptTotals(&totalsBefore) || !run(QREL_RECEIPT_BEGIN, &begin, checked | QREL_COMPARE_AMOUNTS)) {
        return 0;
    }
    if (!run(QREL_RECEIPT_LINE, &bread, checked) || !run(QREL_RECEIPT_LINE, &apples, checked)) {
        run(QREL_RECEIPT_CANCEL, &cancel, checked);
        return 0;
    }
    return run(QREL_RECEIPT_END, &end, checked) || settleFailedEnd(totalsBefore);
}

int main(int argc, char** argv) {
    int printed;
    Adjustment adjustment;
    if (!readAdjustment(argc, argv, &adjustment)) {
        fprintf(stderr, "usage: online_receipt ADDRESS PORT [discount|surcharge RATE]\n");
        return EXIT_FAILURE;
    }
    address = argv[1];
    port = atoi(argv[2]);
    qrel_init(0);
    if (!qrel_open_tcpip(address, port)) {
        fprintf(stderr, "cannot connect to %s:%d\n", address, port);
        return EXIT_FAILURE;
    }
    printed = run(QREL_TEXTS_ARE_UTF8, NULL, 0) && printReceipt(&adjustment);
    qrel_close();
    return printed ? EXIT_SUCCESS : EXIT_FAILURE;
}
