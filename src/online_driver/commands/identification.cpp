// Who the printer is, what its totals are and which error it reported.

#include <span>

#include "online_driver/amounts.hpp"
#include "online_driver/online_fdev.hpp"
#include "online_driver/protocol/framing.hpp"

namespace quorel {
namespace {

constexpr int totalsSelector = 243;
constexpr size_t summedTotals = 7;

// The running totals that "#s" reports.
constexpr int32_t receiptTotals = 23;
constexpr int32_t invoiceTotals = 22;

// The totals go to a place of their own because the host's record has only 32 bits for each.
bool readTotalsAnswer(BaseFDev& device, Code9Record& record, auto& totals) {
    return device.readAnswer("#X")
        .numbers(record.values1)
        .skipNumber()
        .numbers(record.values2)
        .amounts(record.amounts)
        .numbers(record.number)
        .amounts(totals)
        .textUpTo(escape, record.uniqueNumber)
        .store();
}

}  // namespace

bool OnlineFDev::handleCode6() {
    return sendWithoutChecksum(beginFrame().mnemonic("#v"));
}

bool OnlineFDev::handleCode7(PrinterVersion& record) {
    return readAnswer("#R").texts(record.name).textUpTo(escape, record.version).store();
}

bool OnlineFDev::handleCode8() {
    return sendWithoutChecksum(beginFrame(receiptTotals).mnemonic("#s"));
}

bool OnlineFDev::handleCode26() {
    return sendWithoutChecksum(beginFrame(invoiceTotals).mnemonic("#s"));
}

bool OnlineFDev::handleCode25(const Code25Record& record) {
    return send(beginFrame(totalsSelector, record.number).mnemonic("$r"));
}

bool OnlineFDev::handleCode9(Code9Record& record) {
    return readTotalsAnswer(*this, record, record.totals);
}

std::optional<int64_t> OnlineFDev::readTotalsSum() {
    Code9Record record{};
    int64_t totals[std::size(record.totals)] = {};
    if (!readTotalsAnswer(*this, record, totals)) {
        return std::nullopt;
    }
    return sumAmounts(std::span(totals).first(summedTotals));
}

bool OnlineFDev::handleCode10() {
    return sendWithoutChecksum(beginFrame().mnemonic("#n"));
}

bool OnlineFDev::handleCode11(Code11Record& record) {
    // Two digits right after this mnemonic are always the number, although 99 is also the checksum of "#E".
    Answer answer = readAnswer();
    return answer.require(reply().skipPast("#E")).numbers(record.errorNumber).store();
}

std::optional<int32_t> OnlineFDev::fetchDeviceError() {
    Answer answer = readAnswer();
    reply().skipPast("#E");
    const int32_t number = answer.nextInt();
    return answer.store() ? std::optional(number) : std::nullopt;
}

bool OnlineFDev::handleCode402(const Code402Record& record) {
    return send(beginFrame(record.number).mnemonic("#e"));
}

bool OnlineFDev::handleCode403(Code402Record& record, int size) {
    // This answer holds the very marker that makes other readers pass over a frame.
    ReplyReader& frame = readReplyFrame();
    if (!frame.isComplete() || !frame.skipPast("P")) {
        return false;
    }
    storeText(record.text1, frame.textUpTo(unsolicitedMarker));
    return Answer(frame).after(unsolicitedMarker).textUpTo(escape, openRoom(record, record.text2, size)).store();
}

}  // namespace quorel
