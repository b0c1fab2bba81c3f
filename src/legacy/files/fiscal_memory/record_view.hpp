// What has been decoded from fiscal-memory records: the latest record of each kind, and totals over all of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "legacy/files/fiscal_memory/fiscal_records.hpp"

namespace morw::legacy {

/// The VAT rates A to G.
inline constexpr size_t rateCount = 7;

/// A number and the text in which it is printed. Amounts are in hundredths of the currency unit.
struct Figure {
    uint64_t value = 0;
    std::string text;
};

struct RateFlags {
    bool exempt = false;
    bool taxed = false;
    bool nonZero = false;

    bool inUse() const { return exempt || taxed; }
};

/// The figures of one daily report, or their sums over many.
struct SalesFigures {
    std::array<Figure, rateCount> net;
    std::array<Figure, rateCount> tax;
    Figure exemptTotal;
    Figure taxTotal;
    Figure grandTotal;
    Figure receipts;
    Figure databaseChanges;
    Figure cancelledReceipts;
    Figure cancelledAmount;
    Figure priceChecks;
    Figure fee;
};

struct FiscalRecordView {
    /// The bits by which `ResetReportState` selects the members.
    enum Group : uint32_t {
        HeadingGroup = 0x1,
        TimeGroup = 0x2,
        CurrencyGroup = 0x4,
        ResetMarksGroup = 0x8,
        RatesGroup = 0x10,
        DayGroup = 0x20,
        CountedLinesGroup = 0x40,
        TotalsGroup = 0x80,
        SignatureGroup = 0x100,
        LabelGroup = 0x200,
        AllGroups = 0xFFFF'FFFF,
    };

    struct Heading {
        uint32_t recordNumber = 0;
        RecordKind kind{};
        std::array<uint8_t, 3> date{};
        std::string dateText;
        Figure reportNumber;
    };

    struct Time {
        uint8_t hour = 0;
        uint8_t minute = 0;
        std::string text;
    };

    struct ResetMarks {
        bool star = false;
        bool w = false;
    };

    struct Rate : RateFlags {
        uint32_t value = 0;  ///< Hundredths of a per cent.
        std::string text;
    };

    /// The latest daily report, and the RAM resets decoded after it.
    struct Day : SalesFigures {
        std::string salesStart;
        std::string salesEnd;
        bool goodsDeleted = false;
        Figure deletedGoods;
        uint32_t ramResetCount = 0;
    };

    /// All that a rate has ever been.
    struct RateHistory : RateFlags {
        bool seen = false;
        bool changed = false;
        uint32_t lastValue = 0;
    };

    struct Totals : SalesFigures {
        Figure reportsWithDatabaseChanges;
        uint32_t damagedRecords = 0;
        Figure ramResets;  ///< Wraps after 255.
        std::array<RateHistory, rateCount> rateHistory;
    };

    Heading heading;
    Time time;
    std::string currencyText;
    ResetMarks resetMarks;
    std::array<Rate, rateCount> rates;
    Day day;
    Figure countedLines;
    Totals totals;
    std::string signatureText;
    std::string labelText;
};

/// Clears the members that `groups` selects.
void ResetReportState(FiscalRecordView& view, uint32_t groups);

/// 123456 with two decimals is "1234,56", or "1.234,56" with grouping.
std::string AmountText(uint64_t value, size_t decimals, bool grouping);

/// The value with zeros in front, up to `digits` digits.
std::string zeroPadded(uint64_t value, size_t digits);

/// Ten digits as "yyrmm.dd" and "hh:mm".
void DateTimeTexts(const std::array<uint8_t, 10>& digits, std::string& date, std::string& time);

}  // namespace morw::legacy
