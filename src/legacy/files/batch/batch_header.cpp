// The start of a batch run.
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/files/batch/batch_run.hpp"
#include "legacy/files/batch/port_line.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/line_fields.hpp"
#include "legacy/files/exchange/line_reader.hpp"
#include "legacy/files/numbers/number_forms.hpp"
#include "legacy/files/numbers/time_fields.hpp"
#include "morwick/legacy.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

/// Stores `code` unless `condition` holds.
bool require(bool condition, uint8_t code) {
    if (!condition) {
        storeError(code);
    }
    return condition;
}

bool takeHeaderLine(std::string& line) {
    const MarkedLine found = readHeaderLine(InputFileHandle, line);
    // Running out of lines is told apart from a line of the wrong form.
    return require(found == MarkedLine::Found,
                   found == MarkedLine::EndOfFile ? code::inputIncomplete : code::inputBadFormat);
}

bool takeLinkSettings() {
    ReadPortConfigLine();
    // Only these two codes, met while the primary file is in use, lead to the fallback file. Any
    // other error stands.
    const bool noEntry = LegacyErrorByte == code::configIncomplete || LegacyErrorByte == code::configNoAssociation;
    if (noEntry && PortConfigFileName == batchRun.PrimaryPortConfigFileName) {
        ZamknieciePliku(&PortConfigFileHandle);
        if (OtwartoPlik(&PortConfigFileHandle, batchRun.FallbackPortConfigFileName, MORWICK_FILE_READ)) {
            // The name changes only once the fallback is open, so that later messages and copies
            // refer to the file really read.
            PortConfigFileName = batchRun.FallbackPortConfigFileName;
            ReadPortConfigLine();
        }
    }
    return !errorPending();
}

/// The header carries the time of its writing, which may lie in the minute before the run's own.
bool isHeaderOfThisRun(std::string header) {
    constexpr uint8_t timeField = 5;
    constexpr uint8_t lastField = 9;
    // A header written in the same minute matches as it stands.
    if (header == HeaderTextSlots[0]) {
        return true;
    }
    std::string field;
    FieldRecord written;
    // Asking for the last field only tests that the header reaches that far; the second call
    // overwrites `field` with the time.
    if (!NapisZawieraDana(header, lastField, field) || !NapisZawieraDana(header, timeField, field) ||
        !ParseTimeFields(field, false, written)) {
        return false;
    }
    TimeOfDay time{written[0], written[1], written[2]};
    int32_t days = 0;
    // Moves the written time on by one minute: 10:59 becomes 11:00 and then matches a run begun at
    // 11:00.
    AddTime(time, days, 0, 1, 0);
    alg::assignFormatted(field, "%02d:%02d", time.hour, time.minute);
    // `fieldOf` gives a view into `header`, so the difference of the pointers is the offset of the
    // field. It must be taken before `replace` changes the text.
    const auto start = static_cast<size_t>(fieldOf(header, timeField).data() - header.data());
    return header.replace(start, field.size(), field) == HeaderTextSlots[0];
}

bool isForExpectedDevice(const std::string& firstLine, const std::string& secondLine) {
    const uint32_t expected = batchRun.ExpectedDeviceNumber;
    // An expected number of 0 turns the check off.
    if (expected == 0) {
        return true;
    }
    std::string number;
    // The field must end in a blank, which is cut off before the number is read: "12 " is accepted
    // and "12" is not.
    if (!NapisZawieraDana(secondLine, 1, number) || !number.ends_with(' ')) {
        return false;
    }
    number.pop_back();
    // For number 1 the first line must also be the header of this run; from 2 upwards the number
    // is enough.
    return readNumber<uint16_t>(number) == expected && (expected > 1 || isHeaderOfThisRun(firstLine));
}

}  // namespace

void ReadBatchInputHeader() {
    std::string first;
    std::string second;
    std::string third;
    // The steps follow the order of the lines and stop at the first failure. The association name
    // is taken before the link settings are read, and the link is reopened only when all three
    // lines have passed.
    if (takeHeaderLine(first) && require(NapisZawieraDana(first, 1, batchRun.AssociationName), code::inputBadFormat) &&
        takeLinkSettings() && takeHeaderLine(second) &&
        require(isForExpectedDevice(first, second), code::commandUnavailable) && takeHeaderLine(third)) {
        ReopenLegacyLink();
        // An error left by the reopening is kept. The general code is stored only for a link that
        // stayed closed without one.
        require(errorPending() || LegacyLinkOpen, code::portNotOpened);
    }
}

}  // namespace morw::legacy
