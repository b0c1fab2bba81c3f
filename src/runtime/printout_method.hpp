// Where receipts, daily reports and non-fiscal printouts are printed: on paper, internally, or as the device is set.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace morw::alg {

/// The numbering of the configuration, of the print-destination exports and of `PrintoutMethod`'s settings.
struct PrintoutCode {
    static constexpr int32_t none = -1;  ///< No one-print override.
    static constexpr int32_t viaDeviceSettings = 0;
    static constexpr int32_t internal = 1;
    static constexpr int32_t paper = 2;
};

/// A `PrintoutCode` for each kind of document, and an override that holds until a document has ended.
class PrintoutMethod {
public:
    /// The tag of the frame field that carries the choice.
    static constexpr char fieldTag = 'Z';

    PrintoutMethod() = default;
    PrintoutMethod(int32_t receipt, int32_t dailyReport, int32_t nonFiscal)
        : receipt_(receipt), dailyReport_(dailyReport), nonFiscal_(nonFiscal) {}

    /// Hosts also name the choice by a method number: "INTERNAL" is 0, "PAPER" 1, anything else -1.
    static int32_t fromText(std::string_view text);
    /// From a method number to a `PrintoutCode`.
    static int32_t toDeviceCode(int32_t method);
    /// From a `PrintoutCode` to a method number; 93 and 99 stay as they are.
    static int32_t fromDeviceCode(int32_t code);

    void setForOnePrint(int32_t code) { override_ = code; }
    void clearForOnePrint() { override_ = PrintoutCode::none; }

    /// The code in effect: the override when there is one, else the document's own. The first is that of receipts.
    int32_t forOnePrint() const { return effective(receipt_); }
    int32_t dailyReportForOnePrint() const { return effective(dailyReport_); }
    int32_t nonFiscalForOnePrint() const { return effective(nonFiscal_); }

    /// These store any number unchanged.
    void setReceipt(int32_t code) { receipt_ = code; }
    void setDailyReport(int32_t code) { dailyReport_ = code; }
    void setNonFiscal(int32_t code) { nonFiscal_ = code; }

    /// These store an unknown code as `viaDeviceSettings`.
    void setReceiptChecked(int32_t code) { receipt_ = checked(code); }
    void setDailyReportChecked(int32_t code) { dailyReport_ = checked(code); }
    void setNonFiscalChecked(int32_t code) { nonFiscal_ = checked(code); }

    /// As the checked setters; they give the code then in effect.
    int32_t applyReceipt(int32_t code) { return effective(receipt_ = checked(code)); }
    int32_t applyDailyReport(int32_t code) { return effective(dailyReport_ = checked(code)); }
    int32_t applyNonFiscal(int32_t code) { return effective(nonFiscal_ = checked(code)); }

    void setReceiptInternal() { receipt_ = PrintoutCode::internal; }
    void setReceiptPaper() { receipt_ = PrintoutCode::paper; }
    void setReceiptViaDeviceSettings() { receipt_ = PrintoutCode::viaDeviceSettings; }
    void setDailyReportInternal() { dailyReport_ = PrintoutCode::internal; }
    void setDailyReportPaper() { dailyReport_ = PrintoutCode::paper; }
    void setDailyReportViaDeviceSettings() { dailyReport_ = PrintoutCode::viaDeviceSettings; }
    void setNonFiscalInternal() { nonFiscal_ = PrintoutCode::internal; }
    void setNonFiscalPaper() { nonFiscal_ = PrintoutCode::paper; }
    void setNonFiscalViaDeviceSettings() { nonFiscal_ = PrintoutCode::viaDeviceSettings; }

    /// The text of the frame field, which asks "without paper?": "1" for internal, "0" for paper. For any other code
    /// the field is left out, and the device follows its own settings.
    static std::optional<std::string_view> fieldText(int32_t code);

    /// Writes `code` into one of the engine's frame fields (`TFraMeString`) and gives the code back.
    template <typename Field>
    static int32_t writeCodeTo(int32_t code, Field& field) {
        if (const auto text = fieldText(code)) {
            field.id = fieldTag;
            field.text = *text;
            field.value = code == PrintoutCode::internal ? 1 : 0;
        } else {
            // A join skips only a field that has no tag, no text and is not valid.
            field.id = 0;
            field.text.clear();
            field.valid = false;
        }
        return code;
    }

    /// `writeCodeTo` with the code in effect for the document.
    int32_t writeReceiptTo(auto& field) const { return writeCodeTo(forOnePrint(), field); }
    int32_t writeDailyReportTo(auto& field) const { return writeCodeTo(dailyReportForOnePrint(), field); }
    int32_t writeNonFiscalTo(auto& field) const { return writeCodeTo(nonFiscalForOnePrint(), field); }

private:
    static int32_t checked(int32_t code);
    int32_t effective(int32_t code) const { return override_ != PrintoutCode::none ? override_ : code; }

    int32_t receipt_ = PrintoutCode::viaDeviceSettings;
    int32_t dailyReport_ = PrintoutCode::viaDeviceSettings;
    int32_t nonFiscal_ = PrintoutCode::viaDeviceSettings;
    int32_t override_ = PrintoutCode::none;
};

}  // namespace morw::alg
