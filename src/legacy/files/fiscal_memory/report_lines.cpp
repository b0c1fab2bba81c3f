#include "legacy/files/fiscal_memory/report_lines.hpp"

#include <utility>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/identification.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/text_layout.hpp"
#include "morwick/legacy.hpp"
#include "runtime/host_buffer.hpp"

namespace morw::legacy {
namespace {

size_t lineWidth() {
    return LegacyDeviceData.lineWidth.value;
}

/// A code left by an earlier step would make the read give up.
bool learnLineWidth() {
    storeError(MORWICK_OK);
    return ReadLineWidth();
}

}  // namespace

bool WriteReportLine(std::string& line, bool counted, FiscalRecordView& view) {
    std::string text = std::exchange(line, {});
    if (!learnLineWidth()) {
        return false;
    }
    PadRight(text, lineWidth(), ' ');
    if (!ZapisanoDoPlikuLinie(OutputFileHandle, text)) {
        storeError(code::outputNotWritten);
        return false;
    }
    if (counted) {
        view.countedLines.text = zeroPadded(++view.countedLines.value, 4);
    }
    return true;
}

void JoinToLineWidth(std::string& line, std::string_view right) {
    std::string left = line;
    JoinPadded(line, left, right, lineWidth(), ' ');
}

void CentreToLineWidth(std::string& line) {
    PadCentre(line, lineWidth(), ' ');
}

void SeparatorLine(std::string& line) {
    line.assign(lineWidth(), '-');
}

void AssignText(std::string& text, const char* content) {
    text = readHostText(content);
}

void AppendText(std::string& text, const char* content) {
    text += readHostText(content);
}

void ReportWriter::line(std::string text) {
    require(WriteReportLine, text, counted_, view_);
}

void ReportWriter::joined(std::string left, std::string_view right) {
    require(learnLineWidth);  // this may be the very first line
    JoinToLineWidth(left, right);
    line(std::move(left));
}

void ReportWriter::centred(std::string text) {
    CentreToLineWidth(text);
    line(std::move(text));
}

void ReportWriter::separator() {
    std::string dashes;
    SeparatorLine(dashes);
    require(WriteReportLine, dashes, false, view_);
}

}  // namespace morw::legacy
