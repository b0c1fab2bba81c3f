// The books of a simulated cash register. It does its own arithmetic, so that the driver's is checked against
// another's.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// Amounts are in grosze, and texts as they came.
struct Receipt {
    struct Entry {
        std::string text;
        int64_t amount = 0;
        /// For an item: its quantity, price and rate.
        std::string detail;
    };

    int64_t total() const;

    bool invoice = false;
    /// Items, voids, discounts and surcharges; what lowers the total is negative.
    std::vector<Entry> lines;
    /// The change is negative.
    std::vector<Entry> payments;
    /// By the rate's place in the device; amounts taken off the whole receipt are not spread over them.
    std::array<int64_t, 7> rateTotals{};
};

/// The receipt as a printer would set it, Windows-1250 texts turned into UTF-8.
std::ostream& operator<<(std::ostream& out, const Receipt& receipt);

struct Item {
    bool voided;
    std::string name;
    /// 1 to 7.
    int rate;
    /// With `decimals` places.
    int64_t quantity;
    int decimals;
    int64_t price;
    int64_t value;
};

/// Why an operation is refused, as the reason characters of the byte protocol.
enum class Objection : char {
    None = 0,
    OutOfOrder = '3',
    WrongTotal = '7',
    NoSuchRate = 'I',
    NegativeBalance = 'J',
    WrongValue = 'K',
    EmptyReceipt = 'T',
    NotAfterItem = 'W',
};

/// An operation that is objected to changes nothing.
class Ledger {
public:
    Objection begin(bool invoice = false);
    Objection sell(const Item& item);
    // A negative change is a discount.
    Objection changeLastItem(int64_t amount);
    Objection changeTotal(int64_t amount);
    /// In hundredths of a per cent, worked out for each rate apart.
    Objection changeByPercent(int64_t percent);
    Objection pay(std::string name, int64_t amount);
    Objection close(int64_t statedTotal);
    Objection cancel();
    Objection dailyReport();

    const std::optional<Receipt>& open() const { return open_; }
    /// Every receipt and invoice that was closed, the oldest first.
    const std::vector<Receipt>& closed() const { return closed_; }
    int cancelledCount() const { return cancelledCount_; }
    int dailyReportCount() const { return dailyReportCount_; }
    size_t closedSinceReport() const { return closed_.size() - reported_; }

private:
    void addChange(int64_t amount);

    std::optional<Receipt> open_;
    /// The place in `rateTotals` of the last line, while that is a sale.
    std::optional<size_t> lastRate_;
    std::vector<Receipt> closed_;
    size_t reported_ = 0;
    int cancelledCount_ = 0;
    int dailyReportCount_ = 0;
};

/// 1234 with two decimals is "12,34".
std::string decimal(int64_t value, int decimals = 2);

}  // namespace sim
