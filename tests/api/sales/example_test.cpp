// examples/receipt.c as a program of its own, which reaches the driver through the shared library.

#include <future>
#include <sstream>

#include "api/sales/sales_fixture.hpp"
#include "devices/code_pages.hpp"
#include "devices/host_program.hpp"

namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ReceiptExample : public test::SalesTest, public testing::WithParamInterface<std::tuple<bool, sim::Link>> {
protected:
    bool runExample(const std::filesystem::path& output = {}) {
        const auto [stx, link] = GetParam();
        stx ? device.becomeStxModel(30) : device.becomeEscModel(46);
        sales.wideRateTotals = true;
        server.emplace(device, link);
        return sim::runHostProgram(EXAMPLE_PROGRAM, *server, output);
    }
};

TEST_P(ReceiptExample, ClosesAReceiptWithADiscountAVoidAndTwoPayments) {
    EXPECT_TRUE(runExample());
    ASSERT_EQ(sales.ledger.closed().size(), 1U);
    const sim::Receipt& receipt = sales.ledger.closed().front();
    EXPECT_THAT(receipt.lines,
                ElementsAre(FieldsAre(sim::encode("Chleb żytni krojony"), 900, "2 x 4,50 C"),
                            FieldsAre(sim::encode("Jabłka grójeckie"), 498, "1,250 x 3,98 C"),
                            FieldsAre(sim::encode("Ser żółty Gouda"), 1152, "0,350 x 32,90 B"),
                            FieldsAre("RABAT", -150, _), FieldsAre(sim::encode("Świeca zapachowa"), 1299, _),
                            FieldsAre(sim::encode("STORNO Świeca zapachowa"), -1299, _)));
    EXPECT_THAT(receipt.payments, ElementsAre(FieldsAre("KARTA", 1000, _), FieldsAre(sim::encode("GOTÓWKA"), 2000, _),
                                              FieldsAre("RESZTA", -600, _)));

    std::ostringstream printout;
    printout << receipt;
    EXPECT_EQ(printout.str(), R"(--------------------------------------------
PARAGON FISKALNY
--------------------------------------------
Chleb żytni krojony
    2 x 4,50 C                          9,00
Jabłka grójeckie
    1,250 x 3,98 C                      4,98
Ser żółty Gouda
    0,350 x 32,90 B                    11,52
RABAT                                  -1,50
Świeca zapachowa
    1 x 12,99 A                        12,99
STORNO Świeca zapachowa
    1 x 12,99 A                       -12,99
--------------------------------------------
SUMA PLN                               24,00
KARTA                                  10,00
GOTÓWKA                                20,00
RESZTA                                  6,00
--------------------------------------------
)");
}

TEST_P(ReceiptExample, CancelsAReceiptWhoseDiscountFails) {
    device.next("LIS", sim::refuse(37));
    device.answer("YER", "URabat niedozwolony");
    esc.next(80, sim::nak());
    const std::filesystem::path output = home / "output.txt";
    EXPECT_FALSE(runExample(output));
    EXPECT_FALSE(sales.ledger.open());
    EXPECT_EQ(sales.ledger.cancelledCount(), 1);
    EXPECT_EQ(sales.ledger.closed().size(), 0U);
    // The STX device gives the low byte of its own number; the cashier is told the number and its text.
    if (std::get<0>(GetParam())) {
        EXPECT_THAT(test::readFile(output), HasSubstr("discount: error 37, the device's error 37: Rabat niedozwolony"));
    }
}

INSTANTIATE_TEST_SUITE_P(EitherProtocolAndLink, ReceiptExample,
                         testing::Combine(testing::Bool(), testing::Values(sim::Link::Tcp, sim::Link::Serial)));

/// How the device takes the end of the example's receipt, and what the example must then decide.
struct EndFault {
    enum Handling { RecordsSilently, RecordsWithADamagedAnswer, Refuses };

    const char* name;
    Handling handling;
    /// A lost answer costs the example its time-out in real time, and over a serial line longer still.
    sim::Link link;
    /// Whether the device is gone once it has taken the end: its port no longer opens.
    bool gone;
    const char* decision;
    /// What the example says of the end: after a refusal, the device's number and its text as well.
    const char* told;

    bool recorded() const { return handling != Refuses; }
};

constexpr const char* recorded = "The device recorded the receipt: do not sell it again.";
constexpr const char* notRecorded = "The device did not record the receipt, and it is cancelled: it may be sold again.";

constexpr EndFault endFaults[] = {
    {"AnswerLost", EndFault::RecordsSilently, sim::Link::Tcp, false, recorded, "end: error 64 "},
    {"AnswerDamaged", EndFault::RecordsWithADamagedAnswer, sim::Link::Serial, false, recorded, "end: error 23 "},
    {"GoneAfterTheEnd", EndFault::RecordsSilently, sim::Link::Tcp, true, "The receipt is in doubt", "end: error 64 "},
    {"EndRefused", EndFault::Refuses, sim::Link::Tcp, false, notRecorded,
     "end: error 254, the device's error 37: Zla suma"},
};

/// Between the example's tries, when one fails.
constexpr auto pauseBetweenTries = 5s;
constexpr std::string_view retrying = "Check the device and its cable: trying again in 5 seconds.";

struct FailedEndCase {
    bool stx;
    EndFault fault;
};

void PrintTo(const FailedEndCase& run, std::ostream* out) {
    *out << (run.stx ? "Stx" : "Esc") << run.fault.name;
}

std::vector<FailedEndCase> failedEndCases() {
    std::vector<FailedEndCase> cases;
    for (const bool stx : {true, false}) {
        for (const EndFault& fault : endFaults) {
            // A byte command is carried out whatever its answer meets.
            if (stx || fault.recorded()) {
                cases.push_back({stx, fault});
            }
        }
    }
    return cases;
}

class ReceiptExampleAfterAFailedEnd : public test::SalesTest, public testing::WithParamInterface<FailedEndCase> {
protected:
    /// Scripts the end; `taken` is kept when the device has it.
    void scriptTheEnd(std::promise<void>& taken) {
        const auto& [stx, fault] = GetParam();
        const auto reply = [&taken, handling = fault.handling] {
            taken.set_value();
            return handling == EndFault::RecordsSilently ? sim::silence()
                   : handling == EndFault::Refuses       ? sim::refuse(37)
                                                         : sim::corrupt();
        };
        if (!stx) {
            return esc.next(36, [reply](const sim::EscRequest&) { return reply(); });
        }
        device.next("LCL", [this, reply, handling = fault.handling](const sim::StxRequest& end) {
            // A damaged answer is carried out by the device itself.
            if (handling == EndFault::RecordsSilently) {
                device.standingAnswer(end);
            }
            return reply();
        });
    }
};

TEST_P(ReceiptExampleAfterAFailedEnd, TellsWhetherTheDeviceRecordedTheReceipt) {
    const auto& [stx, fault] = GetParam();
    stx ? device.becomeStxModel(30) : device.becomeEscModel(46);
    sales.wideRateTotals = true;
    server.emplace(device, fault.link);
    std::promise<void> endTaken;
    scriptTheEnd(endTaken);
    device.answer("YER", "UZla suma");

    const std::filesystem::path output = home / "output.txt";
    std::future<bool> sold = sim::startHostProgram(EXAMPLE_PROGRAM, *server, output);
    ASSERT_EQ(endTaken.get_future().wait_for(60s), std::future_status::ready);
    const auto ended = std::chrono::steady_clock::now();
    if (fault.gone) {
        server.reset();
    }
    EXPECT_EQ(sold.get(), fault.recorded() && !fault.gone);
    const auto settling = std::chrono::steady_clock::now() - ended;
    if (server) {
        server->settle();
    }
    const std::string told = test::readFile(output);
    EXPECT_THAT(told, AllOf(HasSubstr(fault.decision), HasSubstr(fault.told)));
    EXPECT_EQ(sales.ledger.closed().size(), fault.recorded() ? 1U : 0U) << "the example never sells again";
    EXPECT_FALSE(sales.ledger.open());
    // A device that lost its answer is not asked for its error number: that would cost another time-out.
    EXPECT_THAT(device.takeRequests(), Each(Not(StartsWith("YLE"))));

    // A failed try is followed by a pause, but for the last.
    const int pauses = fault.gone ? 2 : 0;
    int announced = 0;
    for (size_t at = told.find(retrying); at != std::string::npos; at = told.find(retrying, at + 1)) {
        ++announced;
    }
    EXPECT_EQ(announced, pauses) << told;
    EXPECT_GE(settling, pauses * pauseBetweenTries);
}

INSTANTIATE_TEST_SUITE_P(EitherProtocol, ReceiptExampleAfterAFailedEnd, testing::ValuesIn(failedEndCases()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
