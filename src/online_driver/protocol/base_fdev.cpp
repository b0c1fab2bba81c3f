#include "online_driver/protocol/base_fdev.hpp"

#include <algorithm>
#include <utility>

#include "online_driver/protocol/framing.hpp"
#include "online_driver/transport/rs232_comm.hpp"
#include "online_driver/transport/tcpip_comm.hpp"
#include "online_driver/transport/thread_rs232_comm.hpp"

namespace quorel {
namespace {

// The largest answer is about 256 KiB. A printer that babbles on must not use up the host's memory.
constexpr size_t longestAnswer = 16 * 1024 * 1024;

const platform::TimePoint loadTime = platform::clock().now();

std::string millisecondsSinceLoad(platform::TimePoint time) {
    return std::to_string(std::chrono::floor<platform::Milliseconds>(time - loadTime).count());
}

}  // namespace

template <typename Transport>
bool BaseFDev::openTransport(const auto& settings) {
    closeTransport();
    replyTimeoutMs_ = platform::Milliseconds(settings.replyTimeoutMs);
    auto transport = std::make_unique<Transport>();
    if (logFlag_) {
        transport->enableLog(logFolder_);
    }
    const bool opened = transport->open(settings);
    transport_ = std::move(transport);
    return opened;
}

bool BaseFDev::openSerialTransport(const SerialSettings& settings) {
    return settings.threaded == 1 ? openTransport<ThreadRS232Comm>(settings) : openTransport<RS232Comm>(settings);
}

bool BaseFDev::openTcpTransport(const TcpSettings& settings) {
    return openTransport<TCPIPComm>(settings);
}

void BaseFDev::enableLog(std::string_view folder) {
    logFlag_ = true;
    logFolder_ = folder;
    if (transport_) {
        transport_->enableLog(folder);
    }
}

void BaseFDev::disableLog() {
    logFlag_ = false;
    if (transport_) {
        transport_->disableLog();
    }
}

bool BaseFDev::setTextModeCp1250() {
    textMode_ = TextMode::Cp1250;
    return true;
}

bool BaseFDev::setTextModeUtf8() {
    textMode_ = TextMode::Utf8;
    return true;
}

bool BaseFDev::sendCommand(std::string_view bytes, Push push) {
    if (!transport_) {
        return false;
    }
    // The frames that wait to leave with these bytes were sent after the same discarding, and the printer has not had
    // them yet.
    if (!transport_->isHoldingOutput()) {
        transport_->flushInput();
    }
    return transport_->write(bytes, push);
}

bool BaseFDev::sendStatusQuestion(std::string_view question) {
    framesAwaitQuestion_ = false;
    return sendCommand(question);
}

BaseFDev::FramesBeforeStatusQuestion::FramesBeforeStatusQuestion(BaseFDev& device, bool on) : device_(device), on_(on) {
    device_.framesAwaitQuestion_ = on_;
}

BaseFDev::FramesBeforeStatusQuestion::~FramesBeforeStatusQuestion() {
    if (on_) {
        device_.framesAwaitQuestion_ = false;
        if (device_.transport_) {
            device_.transport_->push();
        }
    }
}

std::optional<uint8_t> BaseFDev::awaitByte() {
    return transport_->read(std::max(replyTimeoutMs_, shortestWait));
}

std::optional<uint8_t> BaseFDev::readBytes() {
    if (!transport_) {
        return std::nullopt;
    }
    const platform::TimePoint start = platform::clock().now();
    const std::optional<uint8_t> byte = awaitByte();
    if (byte) {
        transport_->log.write(std::string(1, static_cast<char>(*byte)), CommLog::Kind::Received);
        logMessage("READ 1");
        logMessage("READ desired len");
    } else {
        logMessage("READ TIMEOUT! " + millisecondsSinceLoad(start) + ' ' +
                   millisecondsSinceLoad(platform::clock().now()) + ' ' + std::to_string(replyTimeoutMs_.count()));
    }
    return byte;
}

ReplyReader& BaseFDev::readReplyFrame() {
    std::string text;
    if (transport_) {
        while (!text.ends_with(frameEnd) && text.size() < longestAnswer) {
            const std::optional<uint8_t> byte = awaitByte();
            if (!byte) {
                break;
            }
            text += static_cast<char>(*byte);
        }
        transport_->log.write(text, CommLog::Kind::Received);
    }
    reply_.assign(std::move(text));
    return reply_;
}

Answer BaseFDev::readAnswer() {
    do {
        readReplyFrame();
    } while (reply_.isComplete() && reply_.contains(unsolicitedMarker));
    return Answer(reply_);
}

Answer BaseFDev::readAnswer(std::string_view mnemonic) {
    Answer answer = readAnswer();
    answer.after(mnemonic);
    return answer;
}

}  // namespace quorel
