/*
 * Checks the layer between the exported C functions and the driver: how runBody turns exceptions
 * and pending errors into codes, how configuration text reaches the logger, the printout settings
 * and the receipt parameters, and how a separate Morwick connects directly. Several tests work on
 * the one object from theMorwick and on error cells that outlive a call, so they set or clear that
 * state before they look at it. The last tests cover the Linux file services and the formatting of
 * amounts.
 */
#include "api/facade/facade.hpp"

#include "api/api_fixture.hpp"
#include "api/facade/amount_text.hpp"
#include "api/facade/body.hpp"
#include "api/facade/load.hpp"
#include "legacy/engine/error_cells.hpp"
#include "platform/process.hpp"
#include "stx/actions/action_environment.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/actions/service_channel.hpp"

namespace morw::api {
namespace {

using legacy::LegacyErrorByte;
using legacy::LegacyExtendedError;
using testing::HasSubstr;
using testing::Not;

class Facade : public test::ApiTest {
protected:
    Morwick& facade() { return theMorwick(); }
};

TEST_F(Facade, EachLadderTurnsWhatABodyThrowsIntoItsCode) {
    // The ladder decides what an exception becomes: 1103 gives 254 under Standard, 240 under
    // Translating, and 254 with the number kept in LegacyExtendedError under Describing.
    // Translating leaves 1104 at 254. A standard exception or a thrown int ends as 255.
    const struct {
        Ladder ladder;
        std::function<void()> work;
        int32_t code;
        uint32_t extended;
    } cases[] = {
        {Ladder::Standard, [] { throw ex::ExtendedError(1103, 254, "M", "x"); }, 254, 0},
        {Ladder::Translating, [] { throw ex::ExtendedError(1103, 254, "M", "x"); }, 240, 0},
        {Ladder::Translating, [] { throw ex::ExtendedError(1104, 254, "M", "x"); }, 254, 0},
        {Ladder::Describing, [] { throw ex::ExtendedError(1103, 254, "M", "x"); }, 254, 1103},
        {Ladder::Detailed, [] { throw ecr::ex::NotConnected("M", "x"); }, 99, 0},
        {Ladder::Standard, [] { ownedText(nullptr); }, 255, 0},
        {Ladder::Describing, [] { throw 7; }, 255, 0},
    };
    for (const auto& [ladder, work, code, extended] : cases) {
        EXPECT_EQ(runBody(facade(), "body", Gate::Clear, ladder, work), code);
        EXPECT_EQ(std::pair(int32_t{LegacyErrorByte}, LegacyExtendedError), std::pair(code, extended));
        // Once the body has ended, even by an exception, the current name is empty and the last
        // one is "body".
        EXPECT_EQ(facade().currentFunction() + "/" + facade().lastFunction(), "/body");
    }
    EXPECT_THAT(logText(), HasSubstr("|ERROR | std::exception| a text argument is null\n"));
    EXPECT_THAT(logText(), HasSubstr("|ERROR | UNKNOWN ERROR\n"));
    EXPECT_EQ(facade().callTranslatingErrors([] { return 300; }), 300);
    EXPECT_EQ(facade().callTranslatingErrors(nullptr), 255);
}

TEST_F(Facade, TheThreeWaysToFailLeaveTheCodeInDifferentPlaces) {
    const struct {
        void (*failure)(int32_t);
        int errorByte;
        uint32_t lastError;
    } cases[] = {{fail, 21, 0}, {failRecorded, 21, 21}, {refuse, 0, 21}};
    for (const auto& [failure, errorByte, lastError] : cases) {
        // Reset by hand so that each row sees only its own write. The error byte is left to the
        // gate, or the last row would find the 21 of the row before.
        lastApiError = 0;
        EXPECT_EQ(runBody(facade(), "body", Gate::Clear, [failure = failure] { failure(21); }), 21);
        EXPECT_EQ(std::pair(int{LegacyErrorByte}, lastApiError), std::pair(errorByte, lastError));
    }
}

TEST_F(Facade, GateRefusesAPendingErrorOnlyWhenNoModeIsForced) {
    const auto pendingAfter = [&](Gate gate) {
        // The body returns the byte as it finds it, so 0 means that the gate cleared it and 21
        // that it was let through.
        LegacyErrorByte = 21;
        return runBody(facade(), "body", gate, [] { return LegacyErrorByte; });
    };
    EXPECT_EQ(pendingAfter(Gate::Refuse), 0);
    EXPECT_EQ(pendingAfter(Gate::Pass), 0);
    EXPECT_EQ(pendingAfter(Gate::None), 21);

    facade().forceErrorMode(std::nullopt);
    // The body did not run here: 1 is neither the pending 21 nor a cleared 0.
    EXPECT_EQ(pendingAfter(Gate::Refuse), 1);
    EXPECT_EQ(pendingAfter(Gate::Pass), 21);
    EXPECT_EQ(pendingAfter(Gate::Clear), 0);
}

TEST_F(Facade, LogShowsMoreAsTheLevelRises) {
    // Each record is bounded on both sides, as the loop also requires its absence outside
    // firstLevel to lastLevel. The ForceProtocol record shows at 4 but is gone again at 5, and
    // level 2 shows none of them.
    const struct {
        std::string_view record;
        int firstLevel, lastLevel;
    } records[] = {
        {"|TRACE | CONFIGURATION : \nLogLevel=", 3, 5},
        {"|TRACE | int32_t OpenPort(morw::Morwick&, int32_t, int32_t, int32_t, int32_t)\n", 3, 5},
        {"::level() == morw::LogLevel::debug| ForceProtocol = 0\n", 4, 4},
        {"|DEBUG | void displayDebugInformation(morw::Morwick&, char*, ...)::exit| Sent to function OpenPort:\n"
         "1.Port: 254\n2.BaudRate: 9600\n3.WriteTimeout: 1\n4.ReadTimeout: 2\n\n",
         4, 5},
        {"|TIME  | int32_t OpenPort(morw::Morwick&, int32_t, int32_t, int32_t, int32_t) : ", 5, 5},
    };
    for (int level = 2; level <= 5; ++level) {
        reload("LogLevel=" + std::to_string(level));
        ::OpenPort(254, 9600, 1, 2);
        const std::string log = logText();
        for (const auto& [record, firstLevel, lastLevel] : records) {
            EXPECT_EQ(log.find(record) != std::string::npos, level >= firstLevel && level <= lastLevel)
                << "level " << level << ": " << record;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(home / "logs" / "log.txt"));
}

TEST_F(Facade, LoadingAppliesTheConfiguredModesAndSurvivesABrokenInstallation) {
    reload("ReceiptPrintout=1\nDailyReportPrintout=2\nNonFiscalPrintout=1\nDisplayNo=4");
    const alg::PrintoutMethod& methods = facade().printoutSettings();
    EXPECT_EQ(std::tuple(methods.forOnePrint(), methods.dailyReportForOnePrint(), methods.nonFiscalForOnePrint()),
              std::tuple(1, 2, 1));
    EXPECT_EQ(facade().actionEnvironment()->receiptParams().displayNo(), 4);

    const test::TempFolder broken;
    // A folder stands where the configuration file is expected and a file where the log folder
    // should be, so neither can be used as usual; loading must still leave a driver that connects.
    std::filesystem::create_directory(broken / "config.txt");
    test::writeFile(broken / "logs", "no folder");
    reloadDriver(broken.path());
    device.becomeStxModel(30);
    EXPECT_EQ(connect(), 0);
}

TEST_F(Facade, ParameterIsAppliedOnlyWhenItIsANumber) {
    facade().setParameter("LogLevel", "4");
    // The text is stored although it is not a number; only its effect is skipped, so the level
    // stays at 4.
    facade().setParameter("LogLevel", "abc");
    EXPECT_EQ(facade().logger()->level(), 4);
    EXPECT_EQ(facade().getParameter("LogLevel"), "abc");

    facade().printoutSettings().setReceipt(2);
    facade().setParameter("ReceiptPrintout", "paper");
    EXPECT_EQ(facade().printoutSettings().forOnePrint(), 2);

    // Unlike a value loaded from config.txt, neither call reaches the receipt parameters; the
    // second spells its key with a small d.
    facade().setParameter("DisplayNo", "3");
    facade().setDisplayNo("displayNo", 3);
    EXPECT_EQ(facade().actionEnvironment()->receiptParams().displayNo(), std::nullopt);
}

TEST_F(Facade, ReloadingTakesInNewKeysAndKeepsTheEngineLogging) {
    test::writeFile(home / "config.txt", "DisplayNo=7");
    EXPECT_EQ(facade().reloadConfiguration(), 0);
    EXPECT_EQ(facade().actionEnvironment()->receiptParams().displayNo(), 7);
    device.becomeStxModel(30);
    ASSERT_EQ(connect(), 0);
    // 58 54 52 is XTR in ASCII, so the traffic with the device is still logged after the reload.
    EXPECT_THAT(logText(), HasSubstr("|PC->FP\n02 1C 58 54 52 "));
}

TEST_F(Facade, DirectConnectionTakesTheClassFromTheDeviceType) {
    env::Environment environment("direct", {std::make_unique<env::Sys>(), std::make_unique<ecr::Transport>(),
                                            std::make_unique<ecr::Ecr>(), std::make_unique<ecr::ServiceChannel>()});
    Morwick direct(driverVersion, "direct", &environment);
    // This object has its own environment, so the error lands there and the global LegacyErrorByte
    // stays 0.
    direct.setError(21);
    EXPECT_EQ(std::pair(environment.errorByte(), LegacyErrorByte), (std::pair<uint8_t, uint8_t>(21, 0)));

    server.emplace(device, sim::Link::Tcp);
    const data::TcpParams params(sim::Server::address, server->tcpPort(), 10);
    device.answer("XTR", "Bx|C177|D1|E1|GFP|Hx|Lx|Mx");
    EXPECT_EQ(direct.connectToEcr(params), 35);
    environment.resetDevice();

    device.answer("XTR", "Bx|C182|D1|E1|GFP|Hx|Lx|Mx");
    EXPECT_THROW(direct.connectToEcr(params), ecr::ex::NotSupportedDevice);
    server.reset();
    EXPECT_THROW(direct.connectToEcr(params), ecr::ex::NotConnected);
}

TEST_F(Facade, LinuxServicesLinkWithoutAShell) {
    env::Sys sys(std::make_unique<env::lin::Sys>());
    sys.createDirectories(home / "a b" / "c");
    EXPECT_TRUE(sys.isDirectory(home / "a b" / "c"));
    EXPECT_FALSE(sys.isDirectory(home / "config.txt"));

    // A shell would split a command at the semicolon and the blank in this name.
    test::writeFile(home / "x; y.txt", "new");
    test::writeFile(home / "log.txt", "old");
    sys.link(File(home.path(), "x; y.txt"), File(home.path(), "log.txt"));
    const bool keepsLinks = platform::runningSystem() == platform::System::Posix;
    // The old text must be gone on both kinds of system; only on Posix does the name now lead to
    // the new file.
    EXPECT_EQ(test::readFile(home / "log.txt"), keepsLinks ? "new" : "");
}

TEST(AmountText, HasADigitBeforeTheComma) {
    // Zeros fill up to one digit before the comma: 5 with 2 decimals becomes 005 and then 0,05.
    // INT32_MIN is a case of its own because its negation does not fit an int32_t.
    const struct {
        int32_t value, decimals;
        std::string_view text;
    } cases[] = {
        {0, 2, "0,00"},  {5, 2, "0,05"},     {100, 2, "1,00"}, {123456, 2, "1234,56"}, {5, 0, "5"},
        {0, 3, "0,000"}, {1234, 3, "1,234"}, {99, 2, "0,99"},  {-5, 2, "-0,05"},       {INT32_MIN, 2, "-21474836,48"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(formatAmountWithDecimals(value, decimals), text);
    }
    EXPECT_EQ(resultOf([] { formatAmountWithDecimals(1, -1); }), 215);
    EXPECT_EQ(resultOf([] { formatAmountWithDecimals(1, INT32_MAX); }), 215);
}

}  // namespace
}  // namespace morw::api
