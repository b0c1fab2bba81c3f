// A batch run in its state at load, in a current folder of its own, with a simulated device.
#pragma once

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/files/batch/batch_run.hpp"
#include "legacy/files/batch/port_line.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/files.hpp"
#include "morwick/legacy.hpp"
#include "runtime/text_file.hpp"
#include "support/temp_folder.hpp"

namespace morw::legacy {

class RunTest : public EngineTest {
protected:
    RunTest() {
        resetFiles();
        std::filesystem::current_path(folder_.path());
    }

    ~RunTest() override {
        closeFiles();
        resetFiles();
        std::filesystem::current_path(previousFolder_);
    }

    static void closeFiles() {
        for (int* handle : {&InputFileHandle, &OutputFileHandle, &PortConfigFileHandle, &batchRun.ReportFileHandle}) {
            ZamknieciePliku(handle);
        }
    }

    static void writeLines(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        test::writeFile(name, text);
    }

    /// Writes a file and opens it for reading.
    static void openWith(int& handle, const std::string& name, const std::vector<std::string>& lines) {
        ZamknieciePliku(&handle);
        writeLines(name, lines);
        ASSERT_TRUE(OtwartoPlik(&handle, name, MORWICK_FILE_READ));
    }

private:
    test::TempFolder folder_;
    std::filesystem::path previousFolder_ = std::filesystem::current_path();
};

}  // namespace morw::legacy
