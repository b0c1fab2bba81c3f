// A simulated online printer: ESC P frames, the status bytes DLE and ENQ, and the totals of receipts and invoices.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/device.hpp"
#include "devices/script.hpp"

namespace sim {

/// A frame or a status byte, as the printer received it.
struct OnlineRequest {
    /// All its bytes.
    std::string text;
    std::vector<std::string> parameters;
    /// The status bytes are their own mnemonics.
    std::string mnemonic;
    std::string fields;
    bool hasChecksum = false;
    /// Executed or answered, and not refused or replaced by a one-shot reply; a damaged reply is carried out.
    bool carriedOut = false;
};

/// Left alone it is a healthy printer: it answers who it is and what its totals are, adds up documents, refuses a wrong
/// checksum, line value or total, and accepts any other command in silence.
///
/// A one-shot reply (script.hpp) takes the place of the printer's own reaction, which does not happen: a text or raw
/// bytes are sent as they stand, a refusal sets the error number that ENQ and "#n" report. Only a damaged reply is
/// carried out; its answer comes with a status byte inverted, or with the last byte before a frame's end inverted (its
/// checksum's when it has one).
class OnlinePrinter final : public Device, private Script<std::string, OnlineRequest> {
public:
    static constexpr const char* dle = "\x10";
    static constexpr const char* enq = "\x05";

    /// The frame around `content`, with and without the checksum.
    static std::string frame(std::string_view content);
    static std::string bareFrame(std::string_view content);

    /// These script the next request with that mnemonic (or that status byte), in place of the printer's own reaction.
    /// Several scripts for one mnemonic are used in turn.
    void answer(std::string_view mnemonic, std::string_view bytes);
    void ignore(std::string_view mnemonic) { answer(mnemonic, ""); }
    void refuse(std::string_view mnemonic, int errorNumber);
    void hangUpAt(std::string_view mnemonic);
    /// Carries out the next request with that mnemonic, but answers nothing from then on, until a new TCP connection.
    void loseAnswersAfter(std::string_view mnemonic);
    /// For the n-th request from now, counted from 1: a frame or a status byte, whatever its mnemonic.
    void nth(int n, Reply reply);
    void forgetOneShots();

    /// Sums over the seven tax rates, in hundredths.
    int64_t receiptTotal() const;
    int64_t invoiceTotal() const;
    /// Sets what was sold before, at the first rate.
    void setTotals(int64_t receipts, int64_t invoices);
    bool hasOpenDocument() const;

    /// The requests received since the last call of either; as mnemonics they are joined by blanks, and the status
    /// bytes are "DLE" and "ENQ".
    std::vector<OnlineRequest> takeRequests();
    std::string takeMnemonics();

    void receive(std::string_view bytes, Wire& wire) override;
    void connected() override;

private:
    using Totals = std::array<int64_t, 7>;

    using Request = OnlineRequest;

    struct OpenDocument {
        bool isInvoice = false;
        Totals sold{};
    };

    static Request parse(std::string text);
    void script(std::string_view mnemonic, Reply reply);
    void react(Request request, Wire& wire);
    void serveOneShot(const Reply& reply, Request& request, Wire& wire);
    /// The printer's own reaction; gives the answer.
    std::string carryOut(Request& request);
    std::optional<std::string> answerTo(const Request& request) const;
    std::string totalsAnswer(const Totals& totals) const;
    /// These give the printer's error number, 0 for none.
    int execute(const Request& request);
    int sell(const Request& request);
    int close(const Request& request);

    mutable std::mutex mutex_;
    std::optional<std::string> partialFrame_;
    Totals receipts_{};
    Totals invoices_{};
    std::optional<OpenDocument> document_;
    bool lastDocumentRecorded_ = false;
    int lastError_ = 0;
    /// The mnemonic of `loseAnswersAfter`.
    std::optional<std::string> silentAfter_;
    bool answering_ = true;
};

}  // namespace sim
