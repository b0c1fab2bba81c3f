#include "api/sales/daily_totals.hpp"

#include <cstdlib>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/text_command.hpp"
#include "api/commands/totals.hpp"
#include "api/core/connection.hpp"

namespace morw::api {
namespace {

/// The answer to a sequence is ESC, 'r', its length in two bytes, and its data. Data of a wrong length are still read,
/// so that they do not stay on the line.
EscAnswer askBySequence(std::string_view sequence, size_t expectedLength) {
    sendSequence(sequence);
    const EscAnswer head = receiveAnswer(4);
    require(head.bytes(1, 2) == "\x1Br", MORWICK_E_BAD_ANSWER);
    const size_t length = head.u16HighFirst(3);
    const EscAnswer data = receiveAnswer(length);
    require(length == expectedLength, MORWICK_E_BAD_ANSWER);
    return data;
}

void readTotalizersBySequence(int32_t set, const TotalizerOutputs& outputs) {
    constexpr size_t width = 10;
    const EscAnswer answer = askBySequence(set == 1 ? "LO0" : "LO2", rateCount * width);
    for (size_t rate = 0; rate < rateCount; ++rate) {
        const std::string digits(answer.bytes(recordPosition(rate, width), width));
        writeHostValue(outputs[rate], static_cast<uint32_t>(std::strtoll(digits.c_str(), nullptr, 10)));
    }
}

/// The answer must repeat the number of the set or counter that was asked for, under the same tag.
Answer repeating(Answer answer, char tag, uint32_t number) {
    answer.require(answer[tag].number() == number);
    return answer;
}

void readTotalizersSTX(Morwick& facade, int32_t set, const TotalizerOutputs& outputs) {
    const Answer totalizers = repeating(askTotalsSTX(facade, set), 'C', static_cast<uint32_t>(set))['D']['A'];
    char letter = 'A';
    for (uint32_t* const output : outputs) {
        writeHostValue(output, totalizers[letter++].amount());
    }
}

int32_t readCounterSTX(Morwick& facade, uint32_t counter) {
    const Answer answer = TextCommand("SQR", {field('A', counter)}).exchange(facade, OnFailure::Record);
    return static_cast<int32_t>(repeating(answer, 'A', counter)['B'].number());
}

}  // namespace

int32_t pReadDailyTotalizers(Morwick& facade, int32_t set, const TotalizerOutputs& outputs) {
    constexpr std::string_view signature =
        "int32_t pReadDailyTotalizers(morw::Morwick&, int32_t, long unsigned int*, long unsigned int*, "
        "long unsigned int*, long unsigned int*, long unsigned int*, long unsigned int*, long unsigned int*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        for (const uint32_t* const output : outputs) {
            requirePointers(output);
        }
        require(set == 1 || set == 2, MORWICK_E_OUT_OF_RANGE);
        connectIfNeeded(facade);
        requireNoReceipt();
        if (requestRoad() != Road::ByteCommands) {
            return readTotalizersSTX(facade, set, outputs);
        }
        require(deviceIs(models::reportTotalizersBySequence), MORWICK_E_NOT_ON_THIS_MODEL);
        readTotalizersBySequence(set, outputs);
    });
}

int32_t pReadDailyCounters(Morwick& facade, int32_t* first, int32_t* second) {
    return runBody(facade, "int32_t pReadDailyCounters(morw::Morwick&, int32_t*, int32_t*)", Gate::Clear, [&] {
        requirePointers(first, second);
        connectIfNeeded(facade);
        requireNoReceipt();
        if (requestRoad() != Road::ByteCommands) {
            writeHostValue(first, readCounterSTX(facade, 1));
            writeHostValue(second, readCounterSTX(facade, 3));
            return;
        }
        require(deviceIs(models::reportCountersBySequence), MORWICK_E_NOT_ON_THIS_MODEL);
        const EscAnswer answer = askBySequence("LO4", 6);
        writeHostValue(first, answer.u16HighFirst(1));
        writeHostValue(second, answer.u16HighFirst(3));
    });
}

}  // namespace morw::api
