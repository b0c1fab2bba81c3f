#include "api/commands/receipt_payments.hpp"

#include <algorithm>

#include "api/commands/text_command.hpp"
#include "api/facade/amount_text.hpp"
#include "platform/cp1250.hpp"
#include "runtime/text.hpp"

namespace morw::api {
namespace {

enum PaymentForm : int32_t { Cash = 1, Card = 2, Coupon = 4, Cheque, Credit, Transfer, Voucher, Mobile };

struct FormPrefix {
    std::string_view prefix;
    PaymentForm form;
};

/// The first that fits wins, so the longer prefixes of a form stand before the shorter.
constexpr FormPrefix formPrefixes[] = {
    {"GOTWKA", Cash},
    {"GOTÓWKA"_cp1250, Cash},
    {"GOTOWKA", Cash},
    {"KARTA PLATNICZA", Card},
    {"KARTA PŁATNICZA"_cp1250, Card},
    {"KARTA", Card},
    {"BON PLATNICZY", Coupon},
    {"BON PŁATNICZY"_cp1250, Coupon},
    {"BON", Coupon},
    {"CZEK", Cheque},
    {"KREDYT", Credit},
    {"PRZELEW", Transfer},
    {"VOUCHER", Voucher},
    {"PLATNOSC MOBILNA", Mobile},
    {"PŁATNOŚĆ MOBILNA"_cp1250, Mobile},
    {"BLIK", Mobile},
};

/// By the form's number.
constexpr std::string_view printedNames[] = {"",       "GOTÓWKA"_cp1250, "KARTA",   "",        "BON", "CZEK",
                                             "KREDYT", "PRZELEW",        "VOUCHER", "MOBILNA", "INNA"};

/// What some hosts have in place of every Polish letter.
constexpr char lostLetter = '\x98';

bool beginsWith(std::string_view name, std::string_view prefix) {
    return std::ranges::equal(name.substr(0, prefix.size()), prefix, [](char given, char wanted) {
        return given == wanted || (given == lostLetter && static_cast<uint8_t>(wanted) > INT8_MAX);
    });
}

std::string_view skipLeading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

struct NamedForm {
    int32_t form;
    std::string_view name;
};

NamedForm recogniseForm(std::string_view name) {
    using namespace legacy;
    const std::string_view words = skipLeading(name, " \t\n\v\f\r");
    std::string capitals = alg::toUpper(words);
    ConvertPolishText(capitals, codePage::cp1250, codePage::cp1250, LetterCase::Upper);
    for (const auto& [prefix, form] : formPrefixes) {
        if (beginsWith(capitals, prefix)) {
            return {form, skipLeading(words.substr(prefix.size()), " ")};
        }
    }
    return {formByName, name};
}

NamedForm asPrinted(NamedForm payment) {
    if (!deviceIs(models::online)) {
        return payment;
    }
    if (payment.form == formByName) {
        payment = recogniseForm(payment.name);
    }
    if (payment.name.empty()) {
        require(payment.form >= 0 && payment.form < std::ssize(printedNames), MORWICK_E_SELECTOR);
        payment.name = printedNames[payment.form];
    }
    return payment;
}

void requireFreeLine() {
    require(document.freeAdditionalLineCount > 0, MORWICK_E_NO_FREE_LINE);
}

}  // namespace

void FillPaymentSTX(Morwick& facade, int32_t line, std::string_view name, int32_t amount, bool isChange, int32_t form) {
    const NamedForm printed = asPrinted({form, name});
    TextCommand("LBP", {group('K', {field('A', line), field('B', printed.name), amountField('C', amount),
                                    onlyIf(isChange, field('D', "0")),
                                    onlyIf(printed.form != formByName, field('X', printed.form))})})
        .exchange(facade, OnFailure::Record);
}

void additionalCurrencyPaymentSTX(Morwick& facade, const ForeignPayment& payment, int32_t applied,
                                  std::optional<std::string_view> text) {
    const Field remark = text && deviceIs(models::takeCurrencyPaymentText) ? field('I', *text) : Field{};
    TextCommand("LFP", {group('L', {field('A', payment.number), field('B', payment.currency),
                                    amountField('C', payment.foreignAmount), field('D', payment.isChange == 0),
                                    field('E', formatAmountWithDecimals(payment.rate, payment.rateDecimals)),
                                    onlyIf(payment.baseAmount != 0, amountField('F', payment.baseAmount)),
                                    field('G', applied), remark})})
        .exchange(facade, OnFailure::Record);
}

void fillAdditionalReceiptLinesSTX(Morwick& facade, const AdditionalLine& line) {
    requireFreeLine();
    const Field first = subGroup('A', {field(tagAfter('A', line.firstField), line.first)});
    const Field second =
        line.second ? subGroup('B', {field(tagAfter('A', line.secondField), *line.second)}) : field('C', line.number);
    TextCommand("LAL", {group('Q', {first, second, field('D', line.applied)})}).exchange(facade, OnFailure::Record);
}

void addFreeTextReceiptLineSTX(Morwick& facade, std::string_view text) {
    requireFreeLine();
    TextCommand("LAL", {group('Q', {field('E', text)})}).exchange(facade, OnFailure::Record);
}

}  // namespace morw::api
