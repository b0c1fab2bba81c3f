#include "legacy/engine/frame_exchange.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/engine_log.hpp"
#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/number_set.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/engine/secret_masks.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/engine/text_splitter.hpp"

namespace morw::legacy {
namespace {

// Device error numbers that are not passed on: the first kind when the answer gives no details, the second never.
constexpr CodeSet errorsThatNeedDetails{{1, 13}, 19, 20};
constexpr CodeSet errorsWithoutNumber{104, 105, 440};

/// Logs and traces the gathered bytes as the log may show them, and checks them.
uint8_t judgeFrame(const FrameAssembler& assembler, TFraMe& answer) {
    FrameVerdict verdict = decodeFrame(assembler.bytes(), answer);
    const bool sound = verdict.code == MORWICK_OK && !assembler.cut();
    const std::string shown = shownReceivedFrame(assembler.bytes(), sound ? &answer : nullptr);
    engineLogger().frameIn(engineLogNow(), shown);
    TraceFrame(shown, Direction::Received);

    if (verdict.code == MORWICK_OK) {
        LegacyExtendedError = 0;
        LegacyErrorDetailText.clear();
    } else if (!verdict.diagnostic.empty()) {
        LegacyErrorDetailText = std::move(verdict.diagnostic);
    }
    return verdict.code;
}

uint8_t readFrameWithin(size_t& bytesLeft, TFraMe& answer) {
    if (!IsDcdOn()) {
        return storeError(code::noCarrier);
    }
    FrameAssembler assembler;
    while (bytesLeft > 0) {
        --bytesLeft;
        const std::optional<uint8_t> byte = ReceiveFrameByte();
        if (!byte) {
            return storeError(noAnswerCode());
        }
        if (assembler.add(static_cast<char>(*byte))) {
            return storeError(judgeFrame(assembler, answer));
        }
    }
    return storeError(MORWICK_E_BAD_ANSWER);
}

bool answersRequest(const TFraMe& frame, uint32_t commandId) {
    return frame.header.command_id.value == commandId && isAnswerDirection(frame.header.direction.text);
}

/// The fields up to the first empty one, run together.
std::string gatherDetails(TextSplitter fields) {
    std::string details;
    for (std::string_view field = fields.nextOrEmpty(); !field.empty(); field = fields.nextOrEmpty()) {
        details += field;
    }
    return details;
}

void logAnswerError(std::string_view message, std::string_view method) {
    engineLogger().errorLine(engineLogNow(), message, "unsigned char IsErrorInAnswerFrame(TFraMe, TFraMe)", method);
}

/// `shownDetails` are the details as the log may show them.
void recordDeviceError(uint32_t number, std::string details, std::string_view shownDetails) {
    if (errorsWithoutNumber.contains(number) || (errorsThatNeedDetails.contains(number) && details.empty())) {
        return;
    }
    constexpr std::string_view method = "ThereIsSpecifiedError(TavexSTXProtocolDataSectionError)";
    logAnswerError("ExtendedErrorNo = " + std::to_string(number), method);
    logAnswerError("TFS_ErrorDetails.String = " + std::string(shownDetails), method);
    LegacyExtendedError = number;
    LegacyErrorDetailText = std::move(details);
}

}  // namespace

uint8_t SendFrame(TFraMe frame) {
    serveServerIfPresent();
    if (errorPending()) {
        return LegacyErrorByte;
    }
    WriteFrame(frame);
    countExchange();
    return LegacyErrorByte;
}

uint8_t WriteFrame(TFraMe& frame) {
    const std::string bytes = encodeFrame(frame);
    if (hasInnerFrameMark(bytes)) {
        return storeError(MORWICK_E_UNPRINTABLE_TEXT);
    }
    // Even a send that fails may have given the device the whole request.
    noteRequestSent(frame);
    if (!sendAndTraceBytes(bytes)) {
        return storeError(sendFailureCode());
    }
    TraceFrame(shownRequest(bytes), Direction::Sent);
    return LegacyErrorByte;
}

uint8_t ReadFrame(TFraMe& answer) {
    size_t bytesLeft = longestSearchForAnswer;
    return readFrameWithin(bytesLeft, answer);
}

uint8_t ReceiveAnswerFrame(const TFraMe& request, TFraMe& answer) {
    const uint32_t commandId = request.header.command_id.value;
    size_t bytesLeft = longestSearchForAnswer;
    while (readFrameWithin(bytesLeft, answer) == MORWICK_OK) {
        if (answersRequest(answer, commandId)) {
            return IsErrorInAnswerFrame(request, answer);
        }
    }
    return LegacyErrorByte;
}

uint8_t IsErrorInAnswerFrame(const TFraMe& request, const TFraMe& answer) {
    LegacyExtendedError = 0;
    LegacyErrorDetailText.clear();

    TextSplitter fields(answer.data.text, GS);
    TFraMeString errorNumber;
    errorNumber.text = fields.nextOrEmpty();
    if (errorNumber.ParseUnsigned(0, true)) {
        if (errorNumber.value == 0) {
            return storeError(MORWICK_OK);
        }
        const std::string shownData =
            shownAnswerData(answer.data.text, TextSplitter(request.data.text, GS).nextOrEmpty());
        TextSplitter shownFields(shownData, GS);
        shownFields.next();
        recordDeviceError(errorNumber.value, gatherDetails(fields), gatherDetails(shownFields));
    }
    logAnswerError("ErrorNo = " + std::to_string(MORWICK_E_STX), "ThereIsError");
    return storeError(MORWICK_E_STX);
}

bool exchangeFrames(const TFraMe& request, TFraMe& answer) {
    return SendFrame(request) == MORWICK_OK && ReceiveAnswerFrame(request, answer) == MORWICK_OK;
}

bool exchangeText(std::string_view data, TFraMe& answer) {
    TFraMe request;
    InitFrame(request);
    SetFrameField(data, noTag, request.data);
    return exchangeFrames(request, answer);
}

}  // namespace morw::legacy
