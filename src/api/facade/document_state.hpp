// The document in progress, as the sales bodies keep it between calls. Amounts are in grosze.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace morw::api {

/// The VAT rates A to G.
inline constexpr size_t rateCount = 7;

/// A payment collected for the end of the receipt; one without a name is free.
struct PaymentSlot {
    std::string name;
    int32_t total = 0;
    int32_t change = 0;
};

/// A line collected to be printed after the receipt.
struct AdditionalLineSlot {
    static constexpr int32_t free = -1;

    /// The number of the line's caption.
    int32_t type = free;
    std::string text;
};

struct CurrencyPayment1 {
    std::string currencyName;
    std::string rate;
    int32_t quantity = 0;
    int32_t subtotal = 0;
};

struct CurrencyPayment2 {
    int32_t totalInCurrency = 0;
    int32_t totalInBaseCurrency = 0;
    int32_t change = 0;
    int32_t typeOfChange = 0;
};

struct DocumentState {
    static constexpr int32_t additionalLinesOfStxDocument = 10;

    /// A fiscal document is open: a receipt or an invoice.
    bool receiptOpen = false;
    bool invoiceOpen = false;
    /// The document goes to paper by the host's choice.
    bool printOnPaper = false;

    // The byte path's own account of the open receipt.
    uint32_t receiptItemCount = 0;
    bool receiptFirstItemPending = false;
    /// By the device's rate index, less one.
    std::array<int32_t, rateCount> receiptRateTotals{};
    int32_t lastItemTaxRate = 1;

    // Collected for the end of the receipt; they outlive a cancel.
    /// By the payment's number, less one.
    std::array<PaymentSlot, 7> receiptPayments;
    std::array<AdditionalLineSlot, 6> additionalLines;
    std::optional<CurrencyPayment1> pendingCurrencyPayment1;
    std::optional<CurrencyPayment2> pendingCurrencyPayment2;

    int32_t freeAdditionalLineCount = additionalLinesOfStxDocument;
    /// The line of the next payment that is sent at once as a text frame.
    int32_t nextStxPaymentLine = 1;

    /// The template of the last non-fiscal printout that was begun.
    int32_t nonFiscalPrintoutNumber = 0;
    /// The next status read may find the device busy printing, so a serial line waits longer for it.
    bool longStatusReadPending = false;

    void markClosed() { receiptOpen = invoiceOpen = false; }

    /// What a new connection forgets.
    void dropCollected() {
        receiptRateTotals = {};
        receiptPayments = {};
        additionalLines = {};
        pendingCurrencyPayment1.reset();
        pendingCurrencyPayment2.reset();
    }
};

inline DocumentState document;

}  // namespace morw::api
