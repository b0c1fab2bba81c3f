// A simulated online printer: ESC P frames, the status bytes DLE and ENQ, and the totals of receipts and invoices.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/device.hpp"

namespace sim {

/// Left alone it is a healthy printer: it answers who it is and what its totals are, adds up documents, refuses a wrong
/// checksum, line value or total, and accepts any other command in silence.
class OnlinePrinter final : public Device {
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

    /// Sums over the seven tax rates, in hundredths.
    int64_t receiptTotal() const;
    int64_t invoiceTotal() const;
    /// Sets what was sold before, at the first rate.
    void setTotals(int64_t receipts, int64_t invoices);
    bool hasOpenDocument() const;

    /// The mnemonics received since the last call, joined by blanks; the status bytes are "DLE" and "ENQ".
    std::string takeMnemonics();

    void receive(std::string_view bytes, Wire& wire) override;
    void connected() override;

private:
    using Totals = std::array<int64_t, 7>;

    struct Request {
        std::vector<std::string> parameters;
        std::string mnemonic;
        std::string fields;
        bool hasChecksum = false;
    };

    struct Script {
        std::string mnemonic;
        std::string answer;
        std::optional<int> errorNumber;
        bool hangUp = false;
    };

    struct OpenDocument {
        bool isInvoice = false;
        Totals sold{};
    };

    static Request parse(std::string content);
    void addScript(Script script);
    void react(const Request& request, Wire& wire);
    std::optional<std::string> answerTo(const Request& request) const;
    std::string totalsAnswer(const Totals& totals) const;
    /// These give the printer's error number, 0 for none.
    int execute(const Request& request);
    int sell(const Request& request);
    int close(const Request& request);

    mutable std::mutex mutex_;
    std::optional<std::string> partialFrame_;
    std::list<Script> scripts_;
    std::string mnemonics_;
    Totals receipts_{};
    Totals invoices_{};
    std::optional<OpenDocument> document_;
    bool lastDocumentRecorded_ = false;
    int lastError_ = 0;
};

}  // namespace sim
