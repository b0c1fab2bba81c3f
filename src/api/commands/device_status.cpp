/*
 * Reads the status groups of an STX device as hexadecimal words and turns their bits into result
 * codes or into the four status bytes of the byte protocol. The checks and the composition go
 * through readStatusGroupSTX, which sends one command per group. A pending long read in the shared
 * document state stretches the serial time-outs for one such exchange, after which they return to
 * the device's usual value.
 */
#include "api/commands/device_status.hpp"

#include <array>
#include <charconv>

#include "api/commands/text_command.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "platform/clock.hpp"

namespace morw::api {
namespace {

using namespace std::chrono_literals;

constexpr int32_t groupCount = 6;
constexpr auto busyPause = 200ms;
constexpr auto longStatusTimeout = 30s;

/// While it lives, a serial line waits long enough for a device that is still printing.
class LongStatusRead {
public:
    LongStatusRead() {
        // A line that already waits 30 s or more keeps its own time-out: a usual 10 s is raised to
        // 30 s, a usual 45 s stays.
        const std::chrono::seconds usual(connection.deviceDescription.timeoutSec);
        if (active_ && connection.connectionKind == ConnectionKind::Serial && usual < longStatusTimeout) {
            setSerialTimeouts(longStatusTimeout);
        }
    }

    ~LongStatusRead() {
        if (active_) {
            restoreSerialTimeouts();
        }
    }

private:
    // Copied at construction because readStatusGroupSTX clears the document's flag while this
    // object still lives; the destructor would otherwise find it false and leave the long
    // time-outs in force.
    bool active_ = document.longStatusReadPending;
};

/// Packs bits given from the highest to the lowest.
uint8_t packBits(const std::array<bool, 8>& bits) {
    uint8_t byte = 0;
    for (const bool bit : bits) {
        byte = static_cast<uint8_t>(byte << 1 | (bit ? 1 : 0));
    }
    return byte;
}

StatusBytes composeStatusBytes(const std::array<uint32_t, groupCount>& groups, uint32_t firmware) {
    // Groups count from 1 and bits from 0, so g(3, 19) tests 0x80000 in groups[2]; as the fifth
    // entry of the device list it lands in bit 3, 0x08, which is deviceStatus::dailyReportOverdue.
    const auto g = [&](size_t group, int bit) { return (groups[group - 1] >> bit & 1) != 0; };
    const auto f = [&](int bit) { return (firmware >> bit & 1) != 0; };
    return {
        .fiscal = packBits({f(3), f(2), f(1), f(0), !g(6, 3), g(1, 12), true, !g(6, 0)}),
        .device = packBits({false, g(3, 5), g(4, 12), g(3, 0), g(3, 19), g(3, 22), g(2, 9), g(4, 13)}),
        .printer = packBits({false, g(2, 3), g(4, 9), g(4, 11), g(3, 23), g(2, 2), g(2, 1) || g(2, 4), g(2, 0)}),
        .service = packBits({false, g(3, 3), true, true, g(3, 21), true, false, false}),
    };
}

/// The word's value as far as its digits go, and whether all eight of them are hexadecimal.
struct StatusWord {
    uint32_t value = 0;
    bool whole = false;
};

StatusWord readStatusWord(std::string_view text) {
    constexpr size_t digitCount = 8;
    StatusWord word;
    // Eight digits always fit 32 bits, so overflow cannot occur. "0012G000" stops at the G with
    // value 0x12 and whole false; an empty text leaves 0 and false. Text after the eighth digit is
    // ignored.
    const char* const end =
        std::from_chars(text.data(), text.data() + std::min(text.size(), digitCount), word.value, 16).ptr;
    word.whole = static_cast<size_t>(end - text.data()) == digitCount;
    return word;
}

}  // namespace

void failOnFault(uint32_t status, std::initializer_list<StatusFault> faults) {
    // The order of the list is the priority: with several faults present, only the first listed is
    // reported.
    for (const StatusFault& fault : faults) {
        require((status & fault.bits) == 0, fault.code);
    }
}

int32_t parseHexStatusValue(Morwick& facade, std::string_view text, uint32_t* out) {
    if (out == nullptr) {
        return static_cast<int32_t>(facade.setError(MORWICK_E_NULL_POINTER));
    }
    const StatusWord word = readStatusWord(text);
    writeHostValue(out, word.value);
    return static_cast<int32_t>(facade.setError(word.whole ? MORWICK_OK : MORWICK_E_SELECTOR));
}

uint32_t readStatusGroupSTX(Morwick& facade, int32_t group) {
    uint32_t status = 0;
    readStatusGroupSTX(facade, group, status);
    return status;
}

void readStatusGroupSTX(Morwick& facade, int32_t group, uint32_t& status) {
    require(group >= 1 && group <= groupCount, MORWICK_E_SELECTOR);
    const LongStatusRead longRead;
    const Answer answer = TextCommand("YSR", {field('R', group)}).exchange(facade, OnFailure::Record);
    // Cleared only once the exchange has returned, so a read that leaves earlier keeps the long
    // wait for the next one.
    document.longStatusReadPending = false;
    const StatusWord word = readStatusWord(answer['S']['B'].text());
    // Stored before the check, so that the caller has the partial value even when the word is
    // rejected.
    status = word.value;
    answer.require(word.whole);
}

void checkHeadAndPaperSTX(Morwick& facade) {
    if (usesStx()) {
        failOnFault(readStatusGroupSTX(facade, statusGroup::printer),
                    {{statusGroup::headRaised, MORWICK_E_HEAD_RAISED}, {statusGroup::noPaper, MORWICK_E_PAPER_OUT}});
    }
}

void waitUntilPrinterReadySTX(Morwick& facade) {
    using namespace statusGroup;
    const platform::Deadline deadline(longestPrintout);
    uint32_t status = readStatusGroupSTX(facade, printer);
    // The deadline is tested only after a busy answer, so a printer found ready passes even if the
    // time has just run out. The last status read also serves the fault check below.
    while ((status & busy) != 0) {
        require(!deadline.expired(), MORWICK_E_STILL_PRINTING);
        platform::sleep(busyPause);
        status = readStatusGroupSTX(facade, printer);
    }
    // A raised head gives the paper code here, unlike in checkHeadAndPaperSTX, which tells the two
    // apart.
    failOnFault(status, {{noPaper, MORWICK_E_NO_PAPER},
                         {printerFailure, MORWICK_E_PRINTER_FAILURE},
                         {printStopped, MORWICK_E_DOCUMENT_PENDING},
                         {headRaised, MORWICK_E_NO_PAPER}});
    failOnFault(readStatusGroupSTX(facade, device), {{cmosErased, MORWICK_E_CMOS_ERASED},
                                                     {noCustomerDisplay, MORWICK_E_NO_CUSTOMER_DISPLAY},
                                                     {dailyReportOverdue, MORWICK_E_DAILY_REPORT_OVERDUE}});
}

bool isPrinterPharmacy(Morwick& facade) {
    facade.tracePoint("int32_t isPrinterPharmacy(morw::Morwick&, int*)", "isPrinterPharmacy");
    return (readStatusGroupSTX(facade, statusGroup::sale) & statusGroup::pharmacyPrinter) != 0;
}

StatusBytes readESCStatusBytesFromSTXProtocol(Morwick& facade) {
    constexpr std::string_view signature =
        "int32_t readESCStatusBytesFromSTXProtocol(morw::Morwick&, unsigned char*, unsigned char*, unsigned char*, "
        "unsigned char*)";

    std::array<uint32_t, groupCount> groups{};
    // The outcome is held as a code so that the trace point below is reached before check acts on
    // a failed group read.
    const int32_t code = resultOf([&] {
        for (int32_t group = 1; group <= groupCount; ++group) {
            groups[group - 1] = readStatusGroupSTX(facade, group);
        }
    });
    facade.tracePoint(signature, "12565");
    check(code);

    facade.tracePoint(signature, "12571");
    const Answer type = TextCommand(stxCommandNames::readType).exchange(facade, OnFailure::Record);
    facade.tracePoint(signature, "12586");
    const uint32_t firmware = type['E'].number();
    facade.tracePoint(signature, "12588");
    return composeStatusBytes(groups, firmware);
}

void restoreSerialTimeouts() {
    setSerialTimeouts(std::chrono::seconds(connection.deviceDescription.timeoutSec));
}

void setSerialTimeouts(std::chrono::milliseconds timeout) {
    legacy::SetSerialTimeouts(static_cast<uint32_t>(timeout.count()), static_cast<uint32_t>(timeout.count()));
}

}  // namespace morw::api
