#include "legacy/files/fiscal_memory/record_decoder.hpp"

#include <algorithm>
#include <utility>

#include "legacy/engine/identification.hpp"
#include "legacy/engine/model_predicates.hpp"
#include "legacy/files/text_layout.hpp"
#include "runtime/bytes.hpp"
#include "runtime/host_buffer.hpp"

namespace morw::legacy {
namespace {

using View = FiscalRecordView;

/// A place among a record's data bytes.
struct Field {
    size_t first;
    size_t count;
};

constexpr size_t amountBytes = 5;
constexpr size_t stampBytes = 5;

constexpr Field reportNumberField{3, 2};
constexpr size_t timeDigitsAt = 5;
constexpr size_t ratesAt = 5;
constexpr size_t grossAmountsAt = 5;
constexpr Field signatureField{9, 20};
constexpr Field labelField{9, 30};
constexpr Field cardLabelField{29, 30};
constexpr size_t resetMarkAt = 9;
constexpr Field deletedGoodsField{12, 3};
constexpr Field receiptsField{40, 2};
constexpr Field priceChecksField{52, 2};
constexpr Field feeField{54, amountBytes};
constexpr size_t cumulativeAmountsAt = 7;
constexpr size_t olderCumulativeAmountsAt = 9;  // with the shorter unique number
constexpr size_t salesTimesInReportAt = 51;
constexpr size_t salesTimesInCumulativeAt = 49;

/// The fields whose place depends on the model.
struct Layout {
    Field currency;
    Field databaseChanges;
    Field cancelledReceipts;
    Field cancelledAmount;
};

constexpr Layout usualLayout{{55, 3}, {42, 3}, {45, 2}, {47, amountBytes}};
constexpr Layout alternateLayout{{11, 3}, {42, 2}, {44, 2}, {46, amountBytes}};

const Layout& layout() {
    return hasAlternateRecordLayout() ? alternateLayout : usualLayout;
}

uint64_t numberIn(const FiscalRecord& record, Field field) {
    return fromLittleEndian(record.bytes(field.first, field.count));
}

/// Amounts are stored inverted, so that unwritten memory reads as 0.
uint64_t amountAt(const FiscalRecord& record, size_t first) {
    constexpr uint64_t allBits = (uint64_t{1} << (8 * amountBytes)) - 1;
    return numberIn(record, {first, amountBytes}) ^ allBits;
}

std::string textIn(const FiscalRecord& record, Field field) {
    return std::string(readHostText(asText(record.bytes(field.first, field.count)).data(), field.count));
}

std::string hexIn(const FiscalRecord& record, Field field) {
    std::string text;
    for (const uint8_t byte : record.bytes(field.first, field.count)) {
        text += hexText(byte, 2);
    }
    return text;
}

std::string moneyText(uint64_t value) {
    return AmountText(value, 2, true);
}

std::string countText(uint64_t value) {
    return AmountText(value, 0, false);
}

std::string fourDigitText(uint64_t value) {
    return zeroPadded(value, 4);
}

Figure money(uint64_t value) {
    return {value, moneyText(value)};
}

Figure count(uint64_t value) {
    return {value, countText(value)};
}

/// The figures of a report that do not go by rate, and how each is written.
constexpr struct {
    Figure SalesFigures::*figure;
    std::string (*text)(uint64_t);
} reportFigures[] = {
    {&SalesFigures::exemptTotal, moneyText},
    {&SalesFigures::taxTotal, moneyText},
    {&SalesFigures::grandTotal, moneyText},
    {&SalesFigures::receipts, countText},
    {&SalesFigures::databaseChanges, countText},
    {&SalesFigures::cancelledReceipts, countText},
    {&SalesFigures::cancelledAmount, moneyText},
    {&SalesFigures::priceChecks, fourDigitText},
    {&SalesFigures::fee, moneyText},
};

void decodeHeading(uint32_t number, const FiscalRecord& record, View::Heading& heading) {
    heading.recordNumber = number;
    heading.kind = IsRecordReclassified(number) ? RecordKind::DailyReport : record.kind();
    for (size_t at = 0; at < heading.date.size(); ++at) {
        heading.date[at] = static_cast<uint8_t>(BcdWordToNumber(record.data[at]));
    }
    heading.dateText =
        zeroPadded(heading.date[0], 2) + 'r' + zeroPadded(heading.date[1], 2) + '.' + zeroPadded(heading.date[2], 2);
    const uint64_t reportNumber = numberIn(record, reportNumberField);
    heading.reportNumber = {reportNumber, fourDigitText(reportNumber)};
}

void decodeTime(const FiscalRecord& record, View::Time& time) {
    const auto digits = record.bytes(timeDigitsAt, 4);
    time.hour = static_cast<uint8_t>(digits[0] * 10 + digits[1]);
    time.minute = static_cast<uint8_t>(digits[2] * 10 + digits[3]);
    time.text = zeroPadded(time.hour, 2) + ':' + zeroPadded(time.minute, 2);
}

void decodeRamReset(const FiscalRecord& record, View& view) {
    // Both marks are bits that the device clears.
    constexpr uint8_t starBit = 0x40;
    constexpr uint8_t wBit = 0x01;
    view.resetMarks = {.star = (record.status & starBit) == 0,
                       .w = IsModelSet25() && (record.data[resetMarkAt] & wBit) == 0};
    if (view.resetMarks.w) {
        const uint64_t deleted = view.day.deletedGoods.value + numberIn(record, deletedGoodsField);
        view.day.deletedGoods = {deleted, zeroPadded(deleted, 5)};
        if (!std::exchange(view.day.goodsDeleted, true)) {
            view.totals.reportsWithDatabaseChanges = count(view.totals.reportsWithDatabaseChanges.value + 1);
        }
    }
    view.totals.ramResets = count(static_cast<uint8_t>(view.totals.ramResets.value + 1));
}

View::Rate decodeRate(uint8_t high, uint8_t low) {
    constexpr uint8_t exemptMark = 0x40;
    constexpr uint8_t noRateMark = 0x80;
    constexpr size_t textWidth = 6;
    View::Rate rate;
    rate.value = uint32_t{high} << 8 | low;
    if (high == exemptMark) {
        rate.exempt = true;
        rate.text = "ZW.PTU";
    } else if (high != noRateMark) {
        rate.taxed = true;
        rate.nonZero = rate.value != 0;
        rate.text = AmountText(rate.value, 2, false) + '%';
    }
    PadLeft(rate.text, textWidth, ' ');
    return rate;
}

void decodeRates(const FiscalRecord& record, View& view) {
    for (size_t i = 0; i < rateCount; ++i) {
        const View::Rate& rate = view.rates[i] =
            decodeRate(record.data[ratesAt + 2 * i], record.data[ratesAt + 2 * i + 1]);
        View::RateHistory& history = view.totals.rateHistory[i];
        history.exempt |= rate.exempt;
        if (rate.taxed) {
            history.changed |= history.seen && rate.value != history.lastValue;
            history.nonZero |= rate.nonZero;
            history.taxed = history.seen = true;
            history.lastValue = rate.value;
        }
    }
}

std::string salesTimeText(const FiscalRecord& record, size_t first) {
    if (numberIn(record, {first, stampBytes}) == 0) {
        return {};
    }
    std::array<uint8_t, 2 * stampBytes> digits{};
    std::ranges::transform(hexIn(record, {first, stampBytes}), digits.begin(), [](char digit) { return digit - '0'; });
    std::string date;
    std::string time;
    DateTimeTexts(digits, date, time);
    return date + " g." + time;
}

bool decodeSalesTimes(const FiscalRecord& report, View::Day& day) {
    const auto takeFrom = [&day](const FiscalRecord& record, size_t first) {
        day.salesStart = salesTimeText(record, first);
        day.salesEnd = salesTimeText(record, first + stampBytes);
    };
    if (report.cumulativeLink != FiscalRecord::noLink) {
        if (!ReadFiscalRecord(report.cumulativeLink)) {
            return false;
        }
        takeFrom(cachedRecord(report.cumulativeLink), salesTimesInCumulativeAt);
    } else if (isModelSince({132, 133}, 3) || isModelSince({107}, 103)) {
        takeFrom(report, salesTimesInReportAt);
    }
    return true;
}

/// The tax within a gross amount; half a grosz goes up.
uint64_t taxWithin(uint64_t gross, uint32_t rate) {
    constexpr uint64_t hundredPerCent = 10'000;
    const uint64_t tenthsOfAGrosz = gross * rate * 10 / (rate + hundredPerCent);
    return (tenthsOfAGrosz + 5) / 10;
}

void decodeSales(const FiscalRecord& record, View& view) {
    View::Day& day = view.day;
    for (size_t i = 0; i < rateCount; ++i) {
        const View::Rate& rate = view.rates[i];
        const uint64_t gross = rate.inUse() ? amountAt(record, grossAmountsAt + amountBytes * i) : 0;
        day.tax[i] = money(rate.taxed ? taxWithin(gross, rate.value) : 0);
        day.net[i] = money(gross - day.tax[i].value);
        day.taxTotal.value += day.tax[i].value;
        day.grandTotal.value += gross;
        day.exemptTotal.value += rate.exempt ? gross : 0;
    }
    day.receipts.value = numberIn(record, receiptsField);
    day.databaseChanges.value = numberIn(record, layout().databaseChanges);
    day.cancelledReceipts.value = numberIn(record, layout().cancelledReceipts);
    day.cancelledAmount.value = numberIn(record, layout().cancelledAmount);
    if (IsModelSet26()) {
        day.priceChecks.value = numberIn(record, priceChecksField);
        day.fee.value = numberIn(record, feeField);
    }
    for (const auto& [figure, text] : reportFigures) {
        (day.*figure).text = text((day.*figure).value);
    }
}

void addDayToTotals(View& view) {
    const View::Day& day = view.day;
    View::Totals& totals = view.totals;
    for (size_t i = 0; i < rateCount; ++i) {
        totals.net[i] = money(totals.net[i].value + (view.rates[i].exempt ? 0 : day.net[i].value));
        totals.tax[i] = money(totals.tax[i].value + day.tax[i].value);
    }
    for (const auto& [figure, text] : reportFigures) {
        const uint64_t sum = (totals.*figure).value + (day.*figure).value;
        totals.*figure = {sum, text(sum)};
    }
    totals.reportsWithDatabaseChanges =
        count(totals.reportsWithDatabaseChanges.value + (day.databaseChanges.value != 0 ? 1 : 0));
}

bool decodeDailyReport(const FiscalRecord& record, View& view) {
    ResetReportState(view, View::DayGroup);
    if (!ReadLegacyUniqueNumber() || (hasLongUniqueNumber() && !decodeSalesTimes(record, view.day))) {
        return false;
    }
    decodeSales(record, view);
    addDayToTotals(view);
    return true;
}

bool decodeCumulativeTotals(const FiscalRecord& record, View& view) {
    ResetReportState(view, View::DayGroup);
    if (!ReadLegacyUniqueNumber()) {
        return false;
    }
    const size_t first = hasLongUniqueNumber() ? cumulativeAmountsAt : olderCumulativeAmountsAt;
    for (size_t i = 0; i < rateCount; ++i) {
        view.day.tax[i] = money(amountAt(record, first + amountBytes * i));
    }
    view.day.grandTotal = money(amountAt(record, first + amountBytes * rateCount));
    return true;
}

}  // namespace

bool DecodeRecord(uint32_t number, FiscalRecordView& view) {
    if (!ReadFiscalRecord(number)) {
        return false;
    }
    const FiscalRecord& record = cachedRecord(number);
    if (!IsRecordPresent(number) || (!record.verified && !hasAlternateRecordLayout())) {
        return true;
    }
    decodeHeading(number, record, view.heading);
    switch (view.heading.kind) {
        case RecordKind::DailyReport:
            return decodeDailyReport(record, view);
        case RecordKind::CumulativeTotals:
            return decodeCumulativeTotals(record, view);
        case RecordKind::TaxRates:
            decodeRates(record, view);
            break;
        case RecordKind::Currency:
            decodeTime(record, view.time);
            view.currencyText = textIn(record, layout().currency);
            break;
        case RecordKind::RamReset:
            decodeTime(record, view.time);
            decodeRamReset(record, view);
            break;
        case RecordKind::CardClosing:
            view.labelText = textIn(record, cardLabelField);
            [[fallthrough]];
        case RecordKind::Signature:
            view.signatureText = hexIn(record, signatureField);
            break;
        case RecordKind::Label:
            view.labelText = textIn(record, labelField);
            break;
    }
    return true;
}

bool hasLongUniqueNumber() {
    constexpr size_t longestShortForm = 13;
    return LegacyDeviceData.uniqueNumber.value.size() > longestShortForm;
}

}  // namespace morw::legacy
