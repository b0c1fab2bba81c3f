#include "legacy/files/exchange/data_file_state.hpp"

namespace morw::legacy {

void resetDataFileState() {
    InputFileHandle = OutputFileHandle = CommentFileHandle = noHandle;
    LastReadHandle = LastInputFieldNumber = LastOtherFieldNumber = InputHeaderLineCount = 0;
    InputLineNumber = OtherLineNumber = InputDataLineCount = OutputLineCount = OutputDataLineCount = 0;
    LinesNotifyPeriod = OutLinesNotifyPeriod = 0;
    LastLineWasEmpty = OutputHeaderEnabled = OutputHeaderPending = OutputHeaderWritten = false;
    LastInputLine.clear();
    LastOtherLine.clear();
    HeaderTextSlots = {};
}

}  // namespace morw::legacy
