#include "legacy/files/fiscal_memory/record_view.hpp"

#include "legacy/files/text_layout.hpp"

namespace morw::legacy {

void ResetReportState(FiscalRecordView& view, uint32_t groups) {
    const auto clear = [groups](FiscalRecordView::Group group, auto& member) {
        if ((groups & group) != 0) {
            member = {};
        }
    };
    clear(FiscalRecordView::HeadingGroup, view.heading);
    clear(FiscalRecordView::TimeGroup, view.time);
    clear(FiscalRecordView::CurrencyGroup, view.currencyText);
    clear(FiscalRecordView::ResetMarksGroup, view.resetMarks);
    clear(FiscalRecordView::RatesGroup, view.rates);
    clear(FiscalRecordView::DayGroup, view.day);
    clear(FiscalRecordView::CountedLinesGroup, view.countedLines);
    clear(FiscalRecordView::TotalsGroup, view.totals);
    clear(FiscalRecordView::SignatureGroup, view.signatureText);
    clear(FiscalRecordView::LabelGroup, view.labelText);
}

std::string AmountText(uint64_t value, size_t decimals, bool grouping) {
    constexpr size_t groupDigits = 3;
    std::string text = zeroPadded(value, decimals + 1);
    size_t wholeDigits = text.size() - decimals;
    if (decimals > 0) {
        text.insert(wholeDigits, ",");
    }
    while (grouping && wholeDigits > groupDigits) {
        wholeDigits -= groupDigits;
        text.insert(wholeDigits, ".");
    }
    return text;
}

std::string zeroPadded(uint64_t value, size_t digits) {
    std::string text = std::to_string(value);
    PadLeft(text, digits, '0');
    return text;
}

void DateTimeTexts(const std::array<uint8_t, 10>& digits, std::string& date, std::string& time) {
    const auto pair = [&](size_t first) { return std::to_string(digits[first]) + std::to_string(digits[first + 1]); };
    date = pair(0) + 'r' + pair(2) + '.' + pair(4);
    time = pair(6) + ':' + pair(8);
}

}  // namespace morw::legacy
