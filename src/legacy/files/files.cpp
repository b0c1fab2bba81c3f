#include "legacy/files/files.hpp"

#include "legacy/files/batch/batch_run.hpp"
#include "legacy/files/batch/port_line.hpp"
#include "legacy/files/batch/server_loop.hpp"
#include "legacy/files/batch/trace_file.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/fiscal_memory/fiscal_records.hpp"

namespace morw::legacy {

void resetFiles() {
    resetDataFileState();
    resetBatchRun();
    resetPortConfig();
    resetServerLoop();
    resetTraceFile();
    resetFiscalRecords();
}

}  // namespace morw::legacy
