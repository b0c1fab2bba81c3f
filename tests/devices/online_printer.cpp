#include "devices/online_printer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <utility>

namespace sim {
namespace {

constexpr int transmissionError = 2;
constexpr int lineValueError = 20;
constexpr int noTransactionError = 21;
constexpr int totalError = 27;
constexpr int nothingToCloseError = 29;
constexpr int alreadyBegunError = 1002;

constexpr std::string_view frameEnd = "\x1B\\";

constexpr size_t invoiceBeginParameters = 11;
constexpr size_t receiptEndParameters = 6;

// The other mnemonics have two characters. The test `lists` compares these with those of quorel/codes.h.
constexpr std::string_view longMnemonics[] = {"#LOG",  "?PROC", "@PMI",  "@PMR", "@PR",   "@EPAR",
                                              "?EPAR", "@SERW", "?SERW", "@usb", "?usb",  "@CERT",
                                              "@EMF",  "?EMF",  "?EDB",  "!EDB", "@EPNG", "?EPNG"};

std::string checksumOf(std::string_view content) {
    unsigned sum = 0xFF;
    for (const unsigned char byte : content) {
        sum ^= byte;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02x", sum);
    return digits;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

double numberAt(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? std::atof(fields[index].c_str()) : 0;
}

int64_t hundredthsAt(const std::vector<std::string>& fields, size_t index) {
    return std::llround(numberAt(fields, index) * 100);
}

int64_t sumOf(const std::array<int64_t, 7>& totals) {
    return std::accumulate(totals.begin(), totals.end(), int64_t{0});
}

// Odd kinds are discounts and even ones surcharges; the first two go by rate, the others by amount.
int64_t adjustment(int64_t total, int kind, int64_t value) {
    const int64_t amount = kind <= 2 ? (total * value + 5000) / 10000 : value;
    return kind == 0 ? 0 : kind % 2 == 1 ? -amount : amount;
}

// A status byte inverted, or the last byte before a frame's end.
std::string damaged(std::string answer) {
    const size_t end = answer.ends_with(frameEnd) ? answer.size() - frameEnd.size() : answer.size();
    if (end > 0) {
        answer[end - 1] = static_cast<char>(~answer[end - 1]);
    }
    return answer;
}

}  // namespace

std::string OnlinePrinter::frame(std::string_view content) {
    return bareFrame(std::string(content) + checksumOf(content));
}

std::string OnlinePrinter::bareFrame(std::string_view content) {
    return "\x1BP" + std::string(content) + std::string(frameEnd);
}

void OnlinePrinter::answer(std::string_view mnemonic, std::string_view bytes) {
    script(mnemonic, raw(std::string(bytes)));
}

void OnlinePrinter::refuse(std::string_view mnemonic, int errorNumber) {
    script(mnemonic, sim::refuse(static_cast<uint32_t>(errorNumber)));
}

void OnlinePrinter::hangUpAt(std::string_view mnemonic) {
    script(mnemonic, hangUp());
}

void OnlinePrinter::loseAnswersAfter(std::string_view mnemonic) {
    const std::lock_guard lock(mutex_);
    silentAfter_ = mnemonic;
}

void OnlinePrinter::script(std::string_view mnemonic, Reply reply) {
    const std::lock_guard lock(mutex_);
    next(std::string(mnemonic), std::move(reply));
}

void OnlinePrinter::nth(int n, Reply reply) {
    const std::lock_guard lock(mutex_);
    Script::nth(n, std::move(reply));
}

void OnlinePrinter::forgetOneShots() {
    const std::lock_guard lock(mutex_);
    Script::forgetOneShots();
}

int64_t OnlinePrinter::receiptTotal() const {
    const std::lock_guard lock(mutex_);
    return sumOf(receipts_);
}

int64_t OnlinePrinter::invoiceTotal() const {
    const std::lock_guard lock(mutex_);
    return sumOf(invoices_);
}

void OnlinePrinter::setTotals(int64_t receipts, int64_t invoices) {
    const std::lock_guard lock(mutex_);
    receipts_ = {receipts};
    invoices_ = {invoices};
}

bool OnlinePrinter::hasOpenDocument() const {
    const std::lock_guard lock(mutex_);
    return document_.has_value();
}

std::vector<OnlineRequest> OnlinePrinter::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

std::string OnlinePrinter::takeMnemonics() {
    std::string mnemonics;
    for (const Request& request : takeRequests()) {
        mnemonics += mnemonics.empty() ? "" : " ";
        mnemonics += request.mnemonic == dle ? "DLE" : request.mnemonic == enq ? "ENQ" : request.mnemonic;
    }
    return mnemonics;
}

void OnlinePrinter::connected() {
    const std::lock_guard lock(mutex_);
    partialFrame_.reset();
    answering_ = true;
}

void OnlinePrinter::receive(std::string_view bytes, Wire& wire) {
    const std::lock_guard lock(mutex_);
    for (const char byte : bytes) {
        if (!answering_) {
            return;
        }
        if (partialFrame_) {
            *partialFrame_ += byte;
            if (partialFrame_->ends_with(frameEnd)) {
                react(parse(*std::exchange(partialFrame_, std::nullopt)), wire);
            }
        } else if (byte == '\x1B') {
            partialFrame_.emplace(1, byte);
        } else if (byte == *dle || byte == *enq) {
            react({.text = std::string(1, byte), .mnemonic = std::string(1, byte)}, wire);
        }
    }
}

OnlinePrinter::Request OnlinePrinter::parse(std::string text) {
    std::string content = text.substr(2, text.size() - 4);
    Request request{.text = std::move(text)};
    if (content.size() >= 2 && content.ends_with(checksumOf(content.substr(0, content.size() - 2)))) {
        request.hasChecksum = true;
        content.resize(content.size() - 2);
    }
    const size_t start = std::min(content.find_first_of("#$@?!^"), content.size());
    const std::string_view rest = std::string_view(content).substr(start);
    const auto* const known = std::ranges::find_if(longMnemonics, [&](auto name) { return rest.starts_with(name); });
    request.parameters = split(content.substr(0, start), ';');
    request.mnemonic = known != std::end(longMnemonics) ? *known : rest.substr(0, 2);
    request.fields = rest.substr(request.mnemonic.size());
    return request;
}

void OnlinePrinter::react(Request request, Wire& wire) {
    if (const std::optional<OneShot> oneShot = takeOneShot(request.mnemonic)) {
        serveOneShot((*oneShot)(request), request, wire);
    } else if (request.mnemonic == silentAfter_) {
        carryOut(request);
        silentAfter_.reset();
        answering_ = false;
    } else {
        wire.send(carryOut(request));
    }
    requests_.push_back(std::move(request));
}

void OnlinePrinter::serveOneShot(const Reply& reply, Request& request, Wire& wire) {
    switch (reply.kind) {
        case Reply::Kind::Answer:
        case Reply::Kind::Raw:
            return wire.send(reply.text);
        case Reply::Kind::Corrupt:
            return wire.send(damaged(carryOut(request)));
        case Reply::Kind::Refusal:
            lastError_ = static_cast<int>(reply.number);
            return;
        case Reply::Kind::HangUp:
            return wire.hangUp();
        case Reply::Kind::Silence:
            return;
    }
}

std::string OnlinePrinter::carryOut(Request& request) {
    std::optional<std::string> answer = answerTo(request);
    if (!answer) {
        lastError_ = execute(request);
    }
    request.carriedOut = answer || lastError_ == 0;
    return answer.value_or("");
}

// Questions leave the outcome of the last command as it is.
std::optional<std::string> OnlinePrinter::answerTo(const Request& request) const {
    const std::string question =
        request.parameters.empty() ? request.mnemonic : request.parameters[0] + request.mnemonic;
    if (question == dle) {
        return "\x74";
    }
    if (question == enq) {
        const int bits = (lastError_ == 0 ? 4 : 0) | (document_ ? 2 : 0) | (lastDocumentRecorded_ ? 1 : 0);
        return std::string(1, static_cast<char>(0x68 | bits));
    }
    if (question == "#n") {
        return bareFrame("1#E" + std::to_string(lastError_));
    }
    if (question == "#v") {
        return bareFrame("1#RSIM-100/01.02");
    }
    if (question == "23#s" || question == "22#s") {
        return totalsAnswer(question == "23#s" ? receipts_ : invoices_);
    }
    if (question == "210#s") {
        return frame("210#XPM/OK/7/1/300/2048/");
    }
    if (question == "50$i") {
        return frame("50$ILAN\r");
    }
    return std::nullopt;
}

std::string OnlinePrinter::totalsAnswer(const Totals& totals) const {
    std::string content = "2#X0;1;0;1;1;0;24;5;6/23.00/8.00/5.00/0.00/100.00/101.00/101.00/17/";
    for (const int64_t total : totals) {
        const std::string hundredths = std::to_string(100 + std::abs(total) % 100).substr(1);
        content += (total < 0 ? "-" : "") + std::to_string(std::abs(total) / 100) + '.' + hundredths + '/';
    }
    return frame(content + "999.99/SIM0123456789");
}

int OnlinePrinter::execute(const Request& request) {
    static const std::set<std::string, std::less<>> checksumOptional{"#c", "$i", "?usb", "$d"};
    const std::string& mnemonic = request.mnemonic;
    if (!request.hasChecksum && !checksumOptional.contains(mnemonic)) {
        return transmissionError;
    }
    if (mnemonic == "$h") {
        if (document_) {
            return alreadyBegunError;
        }
        document_ = {.isInvoice = request.parameters.size() == invoiceBeginParameters};
        lastDocumentRecorded_ = false;
    } else if (mnemonic == "$l" || mnemonic == "^l") {
        return document_ ? sell(request) : noTransactionError;
    } else if (mnemonic == "$e" || mnemonic == "$x" || mnemonic == "$y") {
        return document_ ? close(request) : nothingToCloseError;
    }
    return 0;
}

// The quantity is the text before "rate/price/value/".
int OnlinePrinter::sell(const Request& request) {
    const std::vector<std::string> texts = split(request.fields, '\r');
    for (size_t at = 2; at < texts.size(); ++at) {
        const std::vector<std::string> amounts = split(texts[at], '/');
        if (amounts.size() < 4 || amounts[0].size() != 1) {
            continue;
        }
        const int64_t value = hundredthsAt(amounts, 2);
        if (value != std::llround(numberAt(texts, at - 1) * static_cast<double>(hundredthsAt(amounts, 1)))) {
            break;
        }
        document_->sold[static_cast<unsigned char>(amounts[0][0] - 'A') % document_->sold.size()] += value;
        return 0;
    }
    return lineValueError;
}

int OnlinePrinter::close(const Request& request) {
    if (request.mnemonic == "$e" && request.parameters.size() == 1) {
        document_.reset();
        return 0;
    }
    const std::vector<std::string> amounts = split(split(request.fields, '\r').back(), '/');
    const bool extended = request.mnemonic == "$x";
    const int64_t total = hundredthsAt(amounts, request.mnemonic == "$e" ? 1 : 0);
    auto kind = static_cast<int>(numberAt(request.parameters, extended ? 3 : 4));
    int64_t value = hundredthsAt(amounts, extended ? 1 : 2);
    if (request.parameters.size() == receiptEndParameters && value == 0) {
        value = hundredthsAt(request.parameters, 1);
        kind = std::max(kind, 1);
    }
    if (total != sumOf(document_->sold)) {
        return totalError;
    }
    Totals& totals = document_->isInvoice ? invoices_ : receipts_;
    std::ranges::transform(totals, document_->sold, totals.begin(), std::plus());
    totals[0] += adjustment(total, kind, value);
    document_.reset();
    lastDocumentRecorded_ = true;
    return 0;
}

}  // namespace sim
