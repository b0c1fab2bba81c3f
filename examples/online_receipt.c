/* Prints a receipt on an online printer, with the status check and the amount comparison on.
 *
 *     online_receipt ADDRESS PORT
 */
#include <stdio.h>
#include <stdlib.h>

#include "quorel/quorel.h"

static const int checked = QREL_CHECK_STATUS | QREL_FETCH_ERROR;

/* Runs one command, and says why if it failed. Returns 1 for success. */
static int run(int code, void* record, int flags) {
    StatusRecord status;
    if (qrel_ioctrl(code, record, 0, flags) == 0) {
        return 1;
    }
    qrel_get_last_error(&status);
    fprintf(stderr, "command %d failed: error %d %s%s\n", code, (int)status.errorCode, status.errorText,
            status.dleStatus.isPaperOut ? "(out of paper)" : "");
    return 0;
}

static int printReceipt(void) {
    /* Amounts are in hundredths. A quantity is a text, or a number with eight implied decimals. */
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
    ReceiptEndRecord end = {.endParameter = 1, .total = bread.value + apples.value};
    ReceiptCancelRecord cancel = {0};

    /* The flag on the begin notes the printer's total, and the end then checks that it grew by this receipt. */
    if (!run(QREL_RECEIPT_BEGIN, &begin, checked | QREL_COMPARE_AMOUNTS)) {
        return 0;
    }
    if (!run(QREL_RECEIPT_LINE, &bread, checked) || !run(QREL_RECEIPT_LINE, &apples, checked)) {
        run(QREL_RECEIPT_CANCEL, &cancel, checked);
        return 0;
    }
    /* After an end that failed, the printer may have recorded the receipt all the same: ask before selling again. */
    return run(QREL_RECEIPT_END, &end, checked) || run(QREL_CHECK_DOCUMENT_TOTAL, NULL, 0);
}

int main(int argc, char** argv) {
    int printed;
    if (argc != 3) {
        fprintf(stderr, "usage: online_receipt ADDRESS PORT\n");
        return EXIT_FAILURE;
    }
    qrel_init(0);
    if (!qrel_open_tcpip(argv[1], atoi(argv[2]))) {
        fprintf(stderr, "cannot connect to %s:%s\n", argv[1], argv[2]);
        return EXIT_FAILURE;
    }
    printed = run(QREL_TEXTS_ARE_UTF8, NULL, 0) && printReceipt();
    qrel_close();
    return printed ? EXIT_SUCCESS : EXIT_FAILURE;
}
