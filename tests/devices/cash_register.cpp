/*
 * Turns the requests a simulated device receives into operations on a receipt ledger, and the
 * ledger's verdicts into replies. The constructor teaches the device both protocols: text frames
 * are parsed by tag, byte commands by position, and both end in the same ledger calls. Amounts are
 * whole hundredths throughout. An objection to a text frame is refused at once and leaves the
 * ledger as it is, whereas an objection to a byte line cancels the open receipt and is reported
 * through the status and command 80.
 */
#include "devices/cash_register.hpp"

#include <algorithm>

namespace sim {
namespace {

constexpr size_t npos = std::string::npos;
constexpr char nakByte[] = "\x15";
constexpr uint32_t transactionOpenInGroup4 = 0x100;
constexpr int cancelledInPrinterStatus = 0x10;
/// Quantity, decimals, unit, price, rate and value: how every item command ends.
constexpr size_t itemTailSize = 19;
constexpr size_t longNameWidth = 40;

// Text made of spaces alone gives an empty string, because npos + 1 wraps to 0.
std::string trimmed(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

/// The digits of a decimal text as one number.
int64_t digitsOf(std::string text) {
    // Dropping the separator turns "19,99" into 1999. How many decimals there were is lost here,
    // and decimalsOf supplies it.
    std::erase_if(text, [](char character) { return character == ',' || character == '.'; });
    return std::strtoll(text.c_str(), nullptr, 10);
}

// "1,500" has 3 decimals and "1" has none.
int decimalsOf(std::string_view text) {
    const size_t separator = text.find_first_of(",.");
    return separator == npos ? 0 : static_cast<int>(text.size() - separator - 1);
}

// Without the opening mark the result is empty. Without the closing mark it runs to the end of the
// text.
std::string between(std::string_view text, std::string_view opening, std::string_view closing) {
    const size_t found = text.find(opening);
    const std::string_view rest = found == npos ? "" : text.substr(found + opening.size());
    return std::string(rest.substr(0, rest.find(closing)));
}

/// Low byte first.
int64_t numberAt(std::string_view bytes, size_t position, size_t width = 4) {
    int64_t number = 0;
    // Goes from the highest byte down: 0x10, 0x27 gives 0x27 x 256 + 0x10 = 10000.
    for (size_t index = width; index-- > 0;) {
        number = number * 256 + static_cast<uint8_t>(bytes.at(position + index));
    }
    return number;
}

int64_t negativeIf(bool negative, int64_t amount) {
    return negative ? -amount : amount;
}

// For GASer;BC;C1,500;D19,99;E29,99;F1 this gives rate 3, quantity 1500 with 3 decimals, price
// 1999 and value 2999. F0 marks an item taken back.
Item frameItem(const StxRequest& request) {
    const auto member = [&](char tag) { return request.record('G', tag); };
    return {.voided = member('F') == "0",
            .name = section(member('A')),
            .rate = member('B')[0] - 'A' + 1,
            .quantity = digitsOf(member('C')),
            .decimals = decimalsOf(member('C')),
            .price = digitsOf(member('D')),
            .value = digitsOf(member('E'))};
}

/// The field `tag` of a discount's first member, negative when it lowers the total.
int64_t frameChange(const StxRequest& request, char group, char tag) {
    const std::string change = request.record(group, 'A');
    const bool takenBack = request.record(group, 'B') == "0";
    // A0 is a surcharge and B0 takes a change back. The total falls for a discount that stands
    // (A1, B1) and for a surcharge taken back (A0, B0), which is when the two tests agree. A
    // missing tag gives 0.
    return negativeIf(change.starts_with("A0") == takenBack, digitsOf(between(change, std::string{'~', tag}, "~")));
}

// The numbers are counted from the end of the request, so the same offsets serve commands whose
// name parts differ in length.
Item byteItem(std::string_view request, size_t nameWidth) {
    const std::string_view tail = request.substr(request.size() - itemTailSize);
    return {.voided = request.front() == '-',
            .name = trimmed(request.substr(1, nameWidth)),
            .rate = tail[14],
            .quantity = numberAt(tail, 0),
            .decimals = tail[4],
            .price = numberAt(tail, 9),
            .value = numberAt(tail, 15)};
}

/// Here the rate comes as the host's letter, and the device keeps the exempt rate G in fifth place.
Item itemModeItem(std::string_view request) {
    // The NUL is passed as a string of length one, since the literal "\0" would become an empty
    // view and match at once. Further down, the price is searched for after the name, so that " *
    // " within a name is not taken for it.
    const std::string quantity = between(request, std::string(1, '\0'), " ");
    return {.voided = false,
            .name = trimmed(request.substr(1, longNameWidth)),
            .rate = static_cast<int>(std::string_view("ABCDGEF").find(between(request, "\x1B\xB2", "\x1B")) + 1),
            .quantity = digitsOf(quantity),
            .decimals = decimalsOf(quantity),
            .price = digitsOf(between(request.substr(1 + longNameWidth), " * ", " =")),
            .value = digitsOf(between(request, "\x1B\xB1\x61", "\x1B"))};
}

// The last 19 bytes are binary and may hold a line feed themselves, as a quantity of 10 does, so
// line feeds are counted only before them. The item is whole when 19 bytes have followed the third
// one.
bool isWholeMultiLineItem(std::string_view request) {
    return request.size() > itemTailSize &&
           std::ranges::count(request.substr(0, request.size() - itemTailSize), '\n') == 3;
}

}  // namespace

// The handlers keep a pointer to this register, so the device must serve no more requests once the
// register is gone.
CashRegister::CashRegister(FiscalDevice& device) : device_(device) {
    teachTextFrames();
    teachByteLines();
    teachByteLifeCycle();
}

// Wraps an operation so that its objection becomes the refusal code, and no objection an empty
// reply.
void CashRegister::teachFrame(const std::string& mnemonic, std::function<Objection(const StxRequest&)> operation) {
    device_.answer(mnemonic, [this, operation](const StxRequest& request) {
        const Objection objection = operation(request);
        uint32_t& status = device_.statusGroups[4];
        // Set from the ledger after every operation, refused ones too, so that the status the host
        // reads matches whether a receipt is open.
        status = ledger.open() ? status | transactionOpenInGroup4 : status & ~transactionOpenInGroup4;
        return objection == Objection::None ? Reply() : refuse(static_cast<uint32_t>(objection));
    });
}

void CashRegister::teachTextFrames() {
    using Request = const StxRequest&;
    device_.answer("LPC", "B0");
    device_.answer("FTR", "AA23,00;B8,00;C5,00;D0,00;E?;F?;G=");
    device_.answer("SAR", [this](Request) { return totalsAnswer(); });
    device_.answer("SER", [this](Request) { return 'J' + std::to_string(ledger.closedSinceReport()); });

    teachFrame("LOR", [this](Request) { return ledger.begin(); });
    teachFrame("LOI", [this](Request) { return ledger.begin(true); });
    teachFrame("LIT", [this](Request request) { return ledger.sell(frameItem(request)); });
    teachFrame("LIS", [this](Request request) { return ledger.changeLastItem(frameChange(request, 'J', 'B')); });
    teachFrame("LDS", [this](Request request) {
        const int64_t amount = frameChange(request, 'I', 'B');
        // A change by amount has no C field and one by percentage no B field. An amount of 0
        // therefore means that the percentage is to be read, "10,50" as 1050.
        return amount != 0 ? ledger.changeTotal(amount) : ledger.changeByPercent(frameChange(request, 'I', 'C'));
    });
    teachFrame("LBP", [this](Request request) {
        // Change is booked as a negative payment, so what is paid nets out: 6,00 with 1,00 change
        // counts as 5,00.
        const bool isChange = request.record('K', 'D') == "0";
        return ledger.pay(isChange ? "RESZTA" : trimmed(section(request.record('K', 'B'))),
                          negativeIf(isChange, digitsOf(request.record('K', 'C'))));
    });
    teachFrame("LCL", [this](Request request) {
        // "LCL|RA9,00" asks to close with a stated total of 900, which the ledger can object to.
        return request.group('R') == "B" ? ledger.cancel() : ledger.close(digitsOf(request.record('R', 'A')));
    });
    teachFrame("RRP",
               [this](Request request) { return request.group('I') == "1" ? ledger.dailyReport() : Objection::None; });
}

std::string CashRegister::totalsAnswer() const {
    // With no receipt open, the answer has the same form with the totals of an empty receipt.
    const Receipt receipt = ledger.open().value_or(Receipt());
    std::string rates;
    for (char letter = 'A'; const int64_t total : receipt.rateTotals) {
        rates += (rates.empty() ? "" : "~") + (letter++ + decimal(total));
    }
    return "DA" + rates + ";E" + decimal(receipt.total()) + ";F" + decimal(receipt.total());
}

// An objection cancels the receipt if one is open, and only then are the reason and the status bit
// recorded. Later lines of the same receipt also meet objections, but with nothing left to cancel
// they do not overwrite the first reason.
std::string CashRegister::settle(Objection objection) {
    if (objection != Objection::None && ledger.cancel() == Objection::None) {
        reason_ = objection;
        device_.printerStatus |= cancelledInPrinterStatus;
    }
    return objection == Objection::None ? ack : nakByte;
}

// The acknowledgement from settle is dropped and the host gets an empty reply. It learns of an
// objection from the status bit and command 80.
void CashRegister::teachLine(int code, RequestLength length, std::function<Objection(std::string_view)> operation) {
    const auto carryOut = [this, operation](const EscRequest& request) {
        settle(operation(request.bytes));
        return std::string();
    };
    device_.esc.teach(code, {.first = "", .request = std::move(length), .second = carryOut});
}

void CashRegister::teachByteLines() {
    using Bytes = std::string_view;
    teachLine(6, 49, [this](Bytes item) { return ledger.sell(byteItem(item, 28)); });
    teachLine(5, 61, [this](Bytes item) { return ledger.sell(byteItem(item, longNameWidth)); });
    teachLine(4, isWholeMultiLineItem, [this](Bytes item) { return ledger.sell(byteItem(item, longNameWidth)); });
    // Unlike the plain lines, this one returns the acknowledgement. A sequence that does not begin
    // with 'D' is acknowledged without being booked.
    const auto itemMode = [this](const EscRequest& sequence) {
        return settle(sequence.bytes.front() == 'D' ? ledger.sell(itemModeItem(sequence.bytes)) : Objection::None);
    };
    device_.esc.teach(176, {.first = "", .request = RequestLength::until("\x1B\xB3"), .second = itemMode});

    // A sign byte comes first, then four bytes of amount. The lambdas below copy this helper,
    // because they run long after this method has returned.
    const auto amountOf = [](Bytes change) { return negativeIf(change[0] == '-', numberAt(change, 1)); };
    teachLine(24, 5, [=, this](Bytes change) { return ledger.changeLastItem(amountOf(change)); });
    teachLine(25, 5, [=, this](Bytes change) { return ledger.changeTotal(amountOf(change)); });
    // The byte holds whole per cents and the ledger takes hundredths: 10 becomes -1000.
    teachLine(27, 1, [this](Bytes percent) { return ledger.changeByPercent(-100 * percent[0]); });
    teachLine(28, 3, [this](Bytes change) {
        return ledger.changeByPercent(negativeIf(change[0] == 'R', numberAt(change, 1, 2)));
    });
    // The name takes bytes 1 to 13 and the amount the four from byte 14.
    teachLine(129, 18, [this](Bytes paid) { return ledger.pay(trimmed(paid.substr(1, 13)), numberAt(paid, 14)); });
    teachLine(130, 18, [this](Bytes change) { return ledger.pay("RESZTA", -numberAt(change, 14)); });
    teachLine(7, 4, [this](Bytes total) {
        // Kept until the closing command, which carries no total of its own.
        statedTotal_ = numberAt(total, 0);
        return Objection::None;
    });

    // Taken, but not booked: the subtotal, further currencies, added lines, packages and the purchaser's tax number.
    device_.esc.teach(128, {.first = ""});
    device_.esc.teach(131, {.first = "", .request = 18});
    device_.esc.teach(8, {.first = "", .request = 18});
    device_.esc.teach(9, {.first = "", .request = RequestLength::until("\n")});
    device_.esc.teach(23, {.first = "", .request = 10, .second = ack});
    device_.esc.teach(75, {.first = "", .request = 42, .second = ack});
}

void CashRegister::teachByteLifeCycle() {
    using Request = const EscRequest&;
    EscDevice& esc = device_.esc;
    const auto acknowledge = [](Objection objection) { return objection == Objection::None ? ack : nakByte; };
    // A new receipt clears the reason and the cancelled bit of the previous one first, so the host
    // cannot take an old failure for a new one.
    esc.answerBare(33, [=, this](Request) {
        reason_ = Objection::None;
        device_.printerStatus &= ~cancelledInPrinterStatus;
        return acknowledge(ledger.begin());
    });
    // A refused cancel is only answered with a NAK. It does not go through settle, so no reason is
    // recorded.
    esc.answerBare(35, [=, this](Request) { return acknowledge(ledger.cancel()); });
    // Taking the stated total also resets it to 0, so the next receipt cannot be closed with it. A
    // total that the ledger objects to cancels the receipt.
    esc.answerBare(36, [this](Request) { return settle(ledger.close(std::exchange(statedTotal_, 0))); });
    esc.answerBare(37, [=, this](Request) { return acknowledge(ledger.dailyReport()); });
    // A currency payment of nothing is how some models are told to drop an empty receipt.
    const auto currencyPayment = [=, this](Request payment) {
        // Sixteen zero bytes cancel the receipt. A payment with any other content gets an empty
        // reply and is not booked.
        return payment.bytes.find_first_not_of('\0') == npos ? acknowledge(ledger.cancel()) : "";
    };
    esc.teach(132, {.first = "", .request = 16, .second = currencyPayment});

    esc.answer(42);
    esc.answer(80, [this](Request) { return bytes({static_cast<int>(reason_)}); });
    esc.answer(95, [this](Request) { return bytes({ledger.open() ? 0x02 : 0}); });
    esc.answer(102, [this](Request) {
        // Sent as two bytes, low one first: 300 receipts give 44 and 1.
        const auto count = static_cast<int>(ledger.closedSinceReport());
        return bytes({count % 256, count / 256});
    });
    esc.answer(133, [this](Request) { return rateTotalsAnswer(); });
    // 23, 8, 5 and 0 per cent, two rates that are not defined, and the exempt one.
    esc.answer(209, bytes({0x08, 0xFC, 0x03, 0x20, 0x01, 0xF4, 0, 0, 0x80, 0, 0x80, 0, 0x40, 0}));
}

std::string CashRegister::rateTotalsAnswer() const {
    const Receipt receipt = ledger.open().value_or(Receipt());
    std::string answer;
    for (const int64_t total : receipt.rateTotals) {
        // Each total goes low byte first in four bytes, or in five for the models with wide
        // totals. The host must expect the same width, or every rate after the first is misread.
        for (int index = 0; index < (wideRateTotals ? 5 : 4); ++index) {
            answer += static_cast<char>(total >> (8 * index));
        }
    }
    return answer;
}

}  // namespace sim
