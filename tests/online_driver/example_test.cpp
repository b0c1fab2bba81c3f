// examples/online_receipt.c as a program of its own, which reaches the driver through the shared library.

#include <future>
#include <thread>

#include "devices/host_program.hpp"
#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

class OnlineReceiptExample : public DriverTest {
protected:
    bool runExample() {
        server.emplace(printer, sim::Link::Tcp);
        return sim::runHostProgram(EXAMPLE_PROGRAM, *server);
    }
};

TEST_F(OnlineReceiptExample, PrintsAComparedReceipt) {
    EXPECT_TRUE(runExample());
    EXPECT_EQ(printer.receiptTotal(), 1497);
    EXPECT_EQ(mnemonics(), "$r #s $r #s $h DLE ENQ ENQ ^l DLE ENQ ENQ ^l DLE ENQ ENQ $e DLE ENQ $r #s DLE ENQ ENQ");
    EXPECT_THAT(sent(), testing::HasSubstr(frame("2;0;0^lJab\x92ka\r\r1.5 kg\rC/3.98/5.97/")));
}

TEST_F(OnlineReceiptExample, CancelsAReceiptWhoseLineIsRefused) {
    printer.refuse("^l", 1037);
    EXPECT_FALSE(runExample());
    EXPECT_FALSE(printer.hasOpenDocument());
    EXPECT_EQ(printer.receiptTotal(), 0);
}

constexpr const char* recorded = "The printer recorded the receipt: do not sell it again.";
constexpr const char* cancelled = "The printer did not record the receipt, and it is cancelled: it may be sold again.";
constexpr const char* inDoubt = "The receipt is in doubt";

/// How the printer takes the end of the example's receipt, and what the example must then decide.
struct EndFault {
    const char* name;
    /// Whether the printer takes the end; it then answers nothing until a new connection.
    bool recorded;
    /// Whether the printer is gone once it has taken the end: it takes no connection.
    bool gone;
    const char* decision;
    /// The example's discount or surcharge, and what the receipt then adds to the printer's totals.
    std::string adjustment = "";
    int64_t receiptTotal = 1497;
};

std::ostream& operator<<(std::ostream& out, const EndFault& fault) {
    return out << fault.name;
}

class OnlineReceiptExampleAfterAFailedEnd : public DriverTest, public testing::WithParamInterface<EndFault> {};

TEST_P(OnlineReceiptExampleAfterAFailedEnd, TellsWhetherThePrinterRecordedTheReceiptAndLeavesNoneOpen) {
    using namespace std::chrono_literals;
    const EndFault& fault = GetParam();
    fault.recorded ? printer.loseAnswersAfter("$e") : printer.ignore("$e");
    server.emplace(printer, sim::Link::Tcp);
    const std::filesystem::path output = folder / "output.txt";
    std::future<bool> sold = sim::startHostProgram(EXAMPLE_PROGRAM, *server, output, fault.adjustment);
    if (fault.gone) {
        // The driver waits for the status after the end while the printer goes.
        while (printer.receiptTotal() == 0 && sold.wait_for(5ms) == std::future_status::timeout) {
        }
        server.reset();
        // Three tries, with a wait of 5 s for the cashier after each of the first two.
        EXPECT_EQ(sold.wait_for(9s), std::future_status::timeout) << "the example gives up without waiting twice";
    }
    EXPECT_EQ(sold.get(), std::string_view(fault.decision) == recorded)
        << "the example exits with 0 only for a recorded receipt";
    if (server) {
        server->settle();
    }
    EXPECT_THAT(test::readFile(output), testing::HasSubstr(fault.decision));
    EXPECT_EQ(printer.receiptTotal(), fault.recorded ? fault.receiptTotal : 0) << "the example never sells again";
    EXPECT_FALSE(printer.hasOpenDocument());
}

// 10 % off 14,97 is 1,497, and 5 % on it 0,7485: the printer rounds them to 1,50 and 0,75.
INSTANTIATE_TEST_SUITE_P(
    Faults, OnlineReceiptExampleAfterAFailedEnd,
    testing::Values(EndFault{"AnswerLost", true, false, recorded}, EndFault{"GoneAfterTheEnd", true, true, inDoubt},
                    EndFault{"EndLost", false, false, cancelled},
                    EndFault{"DiscountedAnswerLost", true, false, recorded, "discount 1000", 1347},
                    EndFault{"DiscountedEndLost", false, false, cancelled, "discount 1000"},
                    EndFault{"SurchargedAnswerLost", true, false, recorded, "surcharge 500", 1572},
                    EndFault{"SurchargedEndLost", false, false, cancelled, "surcharge 500"},
                    // A recorded receipt of 0 leaves the totals as they were.
                    EndFault{"WhollyDiscountedAnswerLost", true, false, inDoubt, "discount 10000", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorel
