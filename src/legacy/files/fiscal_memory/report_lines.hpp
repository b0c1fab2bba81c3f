// The lines of the fiscal-memory printout: laid out to the device's line width and written to the run's output file.
// Widths count bytes, so a Polish letter, in UTF-8, takes two columns.
#pragma once

#include <string>
#include <string_view>

#include "legacy/files/fiscal_memory/record_view.hpp"

namespace morw::legacy {

/// Fills the line with blanks to the line width, writes it and empties it. A `counted` line is counted in the view.
/// False, with a code in `LegacyErrorByte`, on failure.
bool WriteReportLine(std::string& line, bool counted, FiscalRecordView& view);

/// Adds `right` so that it ends at the right edge.
void JoinToLineWidth(std::string& line, std::string_view right);
void CentreToLineWidth(std::string& line);
void SeparatorLine(std::string& line);

void AssignText(std::string& text, const char* content);
void AppendText(std::string& text, const char* content);

/// Writes one line after another until something fails; from then on it does nothing.
class ReportWriter {
public:
    explicit ReportWriter(FiscalRecordView& view, bool counted = true) : view_(view), counted_(counted) {}

    void line(std::string text);
    void joined(std::string left, std::string_view right);
    void centred(std::string text);
    /// Never counted.
    void separator();

    /// Runs a step that the printout cannot do without, unless it has failed already. Gives `ok()`.
    template <typename Step, typename... Arguments>
    bool require(Step step, Arguments&&... arguments) {
        return ok_ = ok_ && step(arguments...);
    }

    bool ok() const { return ok_; }

private:
    FiscalRecordView& view_;
    bool counted_;
    bool ok_ = true;
};

}  // namespace morw::legacy
