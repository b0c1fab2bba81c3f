#include "api/sales/payments.hpp"

#include "api/commands/esc_exchange.hpp"
#include "api/commands/receipt_payments.hpp"
#include "api/commands/text_command.hpp"
#include "api/core/connection.hpp"

namespace morw::api {
namespace {

constexpr int32_t stxPaymentCount = 7;
constexpr int32_t escPaymentCount = 4;
constexpr size_t paymentNameWidth = 13;
constexpr size_t currencyNameWidth = 3;
constexpr size_t exchangeRateWidth = 10;

/// What `typeOfChange` says of the currency in which the change is given; any other number means both.
constexpr int32_t changeInBaseCurrency = 0;
constexpr int32_t changeInForeignCurrency = 1;

void requirePaymentName(const char* name) {
    requirePointers(name);
    requirePrintable(name);
}

void requirePaymentFits(int32_t paymentNo, std::string_view name) {
    if (usesStx()) {
        requireFrameSafe(name);
    }
    require(paymentNo >= 1 && paymentNo <= (usesStx() ? stxPaymentCount : escPaymentCount), MORWICK_E_OUT_OF_RANGE);
}

/// The total and the change take a line each, unless they are 0. A line that fails is used up too.
void sendPaymentSTX(Morwick& facade, const PaymentSlot& payment, int32_t& nextLine) {
    for (const bool isChange : {false, true}) {
        if (const int32_t amount = isChange ? payment.change : payment.total; amount != 0) {
            require(nextLine <= stxPaymentCount, MORWICK_E_OUT_OF_RANGE);
            FillPaymentSTX(facade, nextLine++, payment.name, amount, isChange);
        }
    }
}

/// Both the total and the change go out, also when they are 0. Gives the result code.
int32_t trySendPaymentEsc(int32_t paymentNo, const PaymentSlot& payment) {
    const auto send = [&](const EscCommand& command, int32_t amount) {
        return tryRun(command, EscRequest().u8(paymentNo).padded(payment.name, paymentNameWidth).i32(amount)).code;
    };
    const int32_t code = send(esc::payment, payment.total);
    return code != MORWICK_OK ? code : send(esc::change, payment.change);
}

bool takesAdditionalCurrency() {
    return !deviceIs(models::firstGeneration) && !deviceIsBefore(models::gainAdditionalCurrencyInVersion6, 6) &&
           !deviceIsBefore(models::gainMediumNamesInVersion2, 2);
}

void additionalCurrencyPaymentEsc(const ForeignPayment& payment) {
    require(takesAdditionalCurrency(), MORWICK_E_NOT_ON_THIS_MODEL);
    require(payment.currency.size() >= currencyNameWidth, MORWICK_E_CONTROL_CHARACTER);
    EscRequest request;
    request.u8(payment.number).u8(payment.isChange).bytes(payment.currency, currencyNameWidth);
    request.i32(payment.foreignAmount).i32(payment.rate).u8(payment.rateDecimals).i32(payment.baseAmount);
    run(esc::additionalCurrencyPayment, request);
}

}  // namespace

int32_t pFillPayment(Morwick& facade, int32_t paymentNo, const char* paymentName, int32_t total, int32_t change) {
    constexpr std::string_view signature =
        "int32_t pFillPayment(morw::Morwick&, int32_t, const char*, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePaymentName(paymentName);
        displayDebugInformation(
            facade, "Sent to function pFillPayment:\n1.PaymentNo: %d\n2.PaymentName: %s\n3.Total: %d\n4.Change: %d\n",
            paymentNo, paymentName, total, change);
        requirePaymentFits(paymentNo, paymentName);
        std::string name = paymentName;
        name.resize(paymentNameWidth, ' ');
        document.receiptPayments[paymentNo - 1] = {std::move(name), total, change};
    });
}

int32_t ErasePayments(Morwick& facade) {
    return runBody(facade, "int32_t ErasePayments(morw::Morwick&)", Gate::ClearByte,
                   [] { document.receiptPayments = {}; });
}

int32_t pSendPayment(Morwick& facade, int32_t paymentNo, const char* paymentName, int32_t total, int32_t change) {
    constexpr std::string_view signature =
        "int32_t pSendPayment(morw::Morwick&, int32_t, const char*, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePaymentName(paymentName);
        displayDebugInformation(
            facade, "Sent to function pSendPayment:\n1.PaymentNo: %d\n2.PamentName: %s\n3.Total: %d\n4.Change: %d\n",
            paymentNo, paymentName, total, change);
        connectIfNeeded(facade);
        requirePaymentFits(paymentNo, paymentName);
        const PaymentSlot payment{paymentName, total, change};
        usesStx() ? sendPaymentSTX(facade, payment, document.nextStxPaymentLine)
                  : checkRecorded(trySendPaymentEsc(paymentNo, payment));
    });
}

int32_t FillPaymentSTX(Morwick& facade, int32_t line, const char* name, int32_t amount, int32_t isChange,
                       int32_t form) {
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        requirePointers(name);
        FillPaymentSTX(facade, line, std::string_view(name), amount, isChange != 0, form);
    });
}

int32_t pCurrencyPayment1(Morwick& facade, const char* currencyName, const char* rate, int32_t quantity,
                          int32_t subtotal, int32_t send) {
    constexpr std::string_view signature =
        "int32_t pCurrencyPayment1(morw::Morwick&, char*, char*, int32_t, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(rate);
        requirePaymentName(currencyName);
        displayDebugInformation(facade,
                                "Sent to function pCurrencyPayment1:\n1.CurrencyName: %s\n2.Rate: %s\n3.Qantity: %d\n"
                                "4.Subtotal: %d\n5.Send: %d\n",
                                currencyName, rate, quantity, subtotal, send);
        connectIfNeeded(facade);
        require(deviceIs(models::takeCurrencyPayments), MORWICK_E_NOT_ON_THIS_MODEL);
        if (send == 0) {
            document.pendingCurrencyPayment1 = {currencyName, rate, quantity, subtotal};
            return;
        }
        EscRequest request;
        request.padded(currencyName, currencyNameWidth).padded(rate, exchangeRateWidth).u8(quantity).i32(subtotal);
        run(esc::currencyPayment1, request);
    });
}

int32_t pCurrencyPayment2(Morwick& facade, int32_t totalInCurrency, int32_t totalInBaseCurrency, int32_t change,
                          int32_t typeOfChange, int32_t send) {
    constexpr std::string_view signature =
        "int32_t pCurrencyPayment2(morw::Morwick&, int32_t, int32_t, int32_t, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        displayDebugInformation(facade,
                                "Sent to function pCurrencyPayment2:\n1.TotalInCurrency: %d\n"
                                "2.TotalInBaseCurrency: %d\n3.Change: %d\n4.TypeOfChange: %d\n5.Send: %d\n",
                                totalInCurrency, totalInBaseCurrency, change, typeOfChange, send);
        require(deviceIs(models::takeCurrencyPayments), MORWICK_E_NOT_ON_THIS_MODEL);
        if (send == 0) {
            document.pendingCurrencyPayment2 = {totalInCurrency, totalInBaseCurrency, change, typeOfChange};
            return;
        }
        const int32_t foreignChange = typeOfChange == changeInBaseCurrency ? 0 : change;
        const int32_t baseChange = typeOfChange == changeInForeignCurrency ? 0 : change;
        run(esc::currencyPayment2,
            EscRequest().i32(totalInCurrency).i32(totalInBaseCurrency).i32(foreignChange).i32(baseChange));
    });
}

int32_t pAdditionalCurrencyPayment(Morwick& facade, int32_t number, int32_t isChange, const char* name,
                                   int32_t paidInForeignCurrency, int32_t exchangeRate, int32_t qac,
                                   int32_t paidInBaseCurrency) {
    constexpr std::string_view signature =
        "int32_t pAdditionalCurrencyPayment(morw::Morwick&, int32_t, int32_t, const char*, int32_t, int32_t, int32_t, "
        "int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePaymentName(name);
        displayDebugInformation(facade,
                                "Sent to function pAdditionalCurrencyPayment:\n1.Number: %d\n2.IsChange: %d\n"
                                "3.Name: %s\n4.PaidInForeignCurrency: %d\n5.ExchangeRate: %d\n6.QAC: %d\n"
                                "7.PaidInBaseCurrency: %d\n",
                                number, isChange, name, paidInForeignCurrency, exchangeRate, qac, paidInBaseCurrency);
        connectIfNeeded(facade);
        const ForeignPayment payment{number, isChange,          name, paidInForeignCurrency, exchangeRate,
                                     qac,    paidInBaseCurrency};
        usesStx() ? additionalCurrencyPaymentSTX(facade, payment) : additionalCurrencyPaymentEsc(payment);
    });
}

void sendCollectedPaymentsSTX(Morwick& facade) {
    int32_t nextLine = 1;
    for (PaymentSlot& payment : document.receiptPayments) {
        if (payment.total != 0 || payment.change != 0) {
            sendPaymentSTX(facade, payment, nextLine);
            payment = {};
        }
    }
}

void sendCollectedPaymentsEsc() {
    if (deviceIs(models::firstGeneration)) {
        return;
    }
    for (int32_t paymentNo = 1; paymentNo <= escPaymentCount; ++paymentNo) {
        if (PaymentSlot& payment = document.receiptPayments[paymentNo - 1]; !payment.name.empty()) {
            check(trySendPaymentEsc(paymentNo, payment));
            payment = {};
        }
    }
}

void sendPendingCurrencyPayments(Morwick& facade) {
    constexpr int32_t sendNow = 1;
    if (const auto payment = document.pendingCurrencyPayment1) {
        check(pCurrencyPayment1(facade, payment->currencyName.c_str(), payment->rate.c_str(), payment->quantity,
                                payment->subtotal, sendNow));
        document.pendingCurrencyPayment1.reset();
    }
    if (const auto payment = document.pendingCurrencyPayment2) {
        check(pCurrencyPayment2(facade, payment->totalInCurrency, payment->totalInBaseCurrency, payment->change,
                                payment->typeOfChange, sendNow));
        document.pendingCurrencyPayment2.reset();
    }
}

}  // namespace morw::api
