#include "devices/ledger.hpp"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "devices/code_pages.hpp"

namespace sim {
namespace {

constexpr size_t paperWidth = 44;

/// Drops the last `places` digits of a number that is not negative, and rounds by the first of them.
int64_t roundOff(int64_t number, int places) {
    int64_t dropped = 0;
    for (int place = 0; place < places; ++place) {
        dropped = number % 10;
        number /= 10;
    }
    return dropped < 5 ? number : number + 1;
}

void print(std::ostream& out, const Receipt::Entry& entry) {
    std::string left = entry.text;
    if (!entry.detail.empty()) {
        out << decode(left) << '\n';
        left = "    " + entry.detail;
    }
    const std::string right = ' ' + decimal(entry.amount);
    left.resize(std::max(left.size(), paperWidth - right.size()), ' ');
    out << decode(left) << right << '\n';
}

}  // namespace

std::string decimal(int64_t value, int decimals) {
    std::string text;
    int64_t rest = std::abs(value);
    for (int place = 0; place < decimals; ++place, rest /= 10) {
        text = std::to_string(rest % 10) + text;
    }
    return (value < 0 ? "-" : "") + std::to_string(rest) + (decimals > 0 ? "," : "") + text;
}

int64_t Receipt::total() const {
    int64_t sum = 0;
    for (const Entry& line : lines) {
        sum += line.amount;
    }
    return sum;
}

std::ostream& operator<<(std::ostream& out, const Receipt& receipt) {
    const std::string rule = std::string(paperWidth, '-') + '\n';
    out << rule << (receipt.invoice ? "FAKTURA\n" : "PARAGON FISKALNY\n") << rule;
    for (const Receipt::Entry& line : receipt.lines) {
        print(out, line);
    }
    out << rule;
    print(out, {"SUMA PLN", receipt.total()});
    // The change is printed as the amount handed back.
    for (const Receipt::Entry& payment : receipt.payments) {
        print(out, {payment.text, std::abs(payment.amount)});
    }
    return out << rule;
}

Objection Ledger::begin(bool invoice) {
    if (open_) {
        return Objection::OutOfOrder;
    }
    open_ = Receipt{.invoice = invoice};
    lastRate_.reset();
    return Objection::None;
}

Objection Ledger::sell(const Item& item) {
    if (!open_) {
        return Objection::OutOfOrder;
    }
    const auto rate = static_cast<size_t>(item.rate - 1);
    if (rate >= open_->rateTotals.size()) {
        return Objection::NoSuchRate;
    }
    if (item.value <= 0 || item.value != roundOff(item.quantity * item.price, item.decimals)) {
        return Objection::WrongValue;
    }
    const int64_t amount = item.voided ? -item.value : item.value;
    if (open_->rateTotals[rate] + amount < 0) {
        return Objection::NegativeBalance;
    }
    open_->rateTotals[rate] += amount;
    open_->lines.push_back(
        {(item.voided ? "STORNO " : "") + item.name, amount,
         decimal(item.quantity, item.decimals) + " x " + decimal(item.price) + ' ' + static_cast<char>('A' + rate)});
    lastRate_ = item.voided ? std::nullopt : std::optional(rate);
    return Objection::None;
}

Objection Ledger::changeLastItem(int64_t amount) {
    if (!open_ || !lastRate_) {
        return Objection::NotAfterItem;
    }
    if (open_->lines.back().amount + amount < 0) {
        return Objection::NegativeBalance;
    }
    open_->rateTotals[*lastRate_] += amount;
    addChange(amount);
    return Objection::None;
}

Objection Ledger::changeTotal(int64_t amount) {
    if (!open_) {
        return Objection::OutOfOrder;
    }
    if (open_->total() + amount < 0) {
        return Objection::NegativeBalance;
    }
    addChange(amount);
    return Objection::None;
}

Objection Ledger::changeByPercent(int64_t percent) {
    if (!open_) {
        return Objection::OutOfOrder;
    }
    int64_t sum = 0;
    for (int64_t& total : open_->rateTotals) {
        const int64_t change = roundOff(total * std::abs(percent), 4) * (percent < 0 ? -1 : 1);
        total += change;
        sum += change;
    }
    addChange(sum);
    return Objection::None;
}

void Ledger::addChange(int64_t amount) {
    open_->lines.push_back({amount < 0 ? "RABAT" : "NARZUT", amount});
    lastRate_.reset();
}

Objection Ledger::pay(std::string name, int64_t amount) {
    if (!open_) {
        return Objection::OutOfOrder;
    }
    if (amount != 0) {
        open_->payments.push_back({std::move(name), amount});
    }
    return Objection::None;
}

Objection Ledger::close(int64_t statedTotal) {
    if (!open_) {
        return Objection::OutOfOrder;
    }
    if (statedTotal != open_->total()) {
        return Objection::WrongTotal;
    }
    if (statedTotal == 0) {
        return Objection::EmptyReceipt;
    }
    closed_.push_back(std::move(*open_));
    open_.reset();
    return Objection::None;
}

Objection Ledger::cancel() {
    if (!open_) {
        return Objection::OutOfOrder;
    }
    open_.reset();
    ++cancelledCount_;
    return Objection::None;
}

Objection Ledger::dailyReport() {
    if (open_) {
        return Objection::OutOfOrder;
    }
    reported_ = closed_.size();
    ++dailyReportCount_;
    return Objection::None;
}

}  // namespace sim
