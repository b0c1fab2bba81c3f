#include "legacy/files/run_fixture.hpp"

namespace morw::legacy {
namespace {

namespace fs = std::filesystem;
using FullDisk = RunTest;

TEST_F(FullDisk, DefaultReportThatCannotBeWrittenFailsTheRunAndIsTheOneDeleted) {
    fs::create_symlink("/dev/full", "RAPORT.TXT");
    fs::create_symlink("missing/report.txt", batchRun.ReportFileName = "report.txt");
    FinishBatchRun();
    EXPECT_EQ(LegacyErrorByte, 18);
    EXPECT_FALSE(fs::is_symlink("RAPORT.TXT"));
    EXPECT_TRUE(fs::is_symlink("report.txt"));
}

TEST_F(FullDisk, PendingHeaderThatCannotBeWrittenStoresItsCode) {
    ASSERT_TRUE(OtwartoPlik(&OutputFileHandle, "/dev/full", MORWICK_FILE_APPEND));
    OutputHeaderEnabled = OutputHeaderPending = true;
    std::string line = "a";
    EXPECT_FALSE(ZapisanoDoPlikuLinieDanych(OutputFileHandle, line));
    EXPECT_EQ(LegacyErrorByte, 17);
}

}  // namespace
}  // namespace morw::legacy
