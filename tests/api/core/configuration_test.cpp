#include "api/api_fixture.hpp"
#include "api/facade/load.hpp"

namespace {

using testing::ElementsAre;

class Configuration : public test::ApiTest {
protected:
    std::string fileText() const {
        std::string text = test::readFile(home / "config.txt");
        std::erase(text, '\r');
        return text;
    }

    static std::array<int32_t, 3> destinations() {
        const auto& settings = morw::theMorwick().printoutSettings();
        return {settings.forOnePrint(), settings.dailyReportForOnePrint(), settings.nonFiscalForOnePrint()};
    }

    test::TextBuffer<> value;
};

TEST_F(Configuration, EntriesAreReadAsTheyStand) {
    reload("Own=text\nLong=" + std::string(5000, 'x') + '\n');
    EXPECT_EQ(ConfigGet("Own", value), 0);
    EXPECT_EQ(value.text(), "text");
    EXPECT_EQ(ConfigGet("Long", value), 0);
    EXPECT_EQ(value.text(), std::string(4095, 'x'));
    EXPECT_EQ(ConfigGet("LogLevel", value), 239);
    EXPECT_EQ(value.text(), "");
    EXPECT_EQ(ConfigGet(nullptr, value), 255);
    EXPECT_EQ(ConfigGet("Own", nullptr), 225);
}

TEST_F(Configuration, SettingAnEntryRewritesTheFileAndTakesEffect) {
    reload("Own=text\n");
    EXPECT_EQ(ConfigSet("DailyReportPrintout", "2"), 0);
    EXPECT_EQ(ConfigSet("Own", "other"), 0);
    EXPECT_THAT(fileText(), testing::StartsWith("DailyReportPrintout=2\nOwn=other"));
    EXPECT_THAT(destinations(), ElementsAre(0, 2, 0));
}

TEST_F(Configuration, TextsThatTheFileCannotCarryChangeNothing) {
    reload("Own=text\n");
    EXPECT_EQ(ConfigSet("Own", "1\nLogToFile"), 239);
    EXPECT_EQ(ConfigSet("Own", "a=b"), 239);
    EXPECT_EQ(ConfigSet("Own\r", "1"), 239);
    EXPECT_EQ(ConfigSet("Own", nullptr), 255);
    EXPECT_EQ(ConfigSet(nullptr, "1"), 255);
    EXPECT_EQ(fileText(), "Own=text\n");
    EXPECT_EQ(ConfigGet("Own", value), 0);
    EXPECT_EQ(value.text(), "text");
}

TEST_F(Configuration, FileThatCannotBeWrittenIsAFailure) {
    morw::reloadDriver(home / "config.txt" / "below a file");
    EXPECT_EQ(ConfigSet("Own", "text"), 255);
}

TEST_F(Configuration, PrintoutModesLeaveTheConfigurationAlone) {
    reload("ReceiptPrintout=0\n");
    EXPECT_EQ(SetPrintoutsMode(1, 2, 0), 0);
    EXPECT_THAT(destinations(), ElementsAre(1, 2, 0));
    EXPECT_EQ(SetReceiptPrintoutMode(2, 0), 0);
    EXPECT_EQ(SetDailyReportPrintoutMode(7, 1), 0);
    EXPECT_EQ(SetNonFiscalPrintoutMode(1, 2), 0);
    EXPECT_THAT(destinations(), ElementsAre(2, 7, 1));

    EXPECT_EQ(ConfigGet("ReceiptPrintout", value), 0);
    EXPECT_EQ(value.text(), "0");
    EXPECT_EQ(fileText(), "ReceiptPrintout=0\n");
}

}  // namespace
