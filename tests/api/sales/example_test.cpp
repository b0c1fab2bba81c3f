// examples/receipt.c as a program of its own, which reaches the driver through the shared library.

#include <future>
#include <sstream>

#include "api/sales/sales_fixture.hpp"
#include "devices/code_pages.hpp"
#include "devices/host_program.hpp"

namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class ReceiptExample : public test::SalesTest, public testing::WithParamInterface<std::tuple<bool, sim::Link>> {
protected:
    bool runExample() {
        const auto [stx, link] = GetParam();
        stx ? device.becomeStxModel(30) : device.becomeEscModel(46);
        sales.wideRateTotals = true;
        server.emplace(device, link);
        return sim::runHostProgram(EXAMPLE_PROGRAM, *server);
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
    esc.next(80, sim::nak());
    EXPECT_FALSE(runExample());
    EXPECT_FALSE(sales.ledger.open());
    EXPECT_EQ(sales.ledger.cancelledCount(), 1);
    EXPECT_EQ(sales.ledger.closed().size(), 0U);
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

    bool recorded() const { return handling != Refuses; }
};

constexpr const char* recorded = "The device recorded the receipt: do not sell it again.";
constexpr const char* notRecorded = "The device did not record the receipt, and it is cancelled: it may be sold again.";

constexpr EndFault endFaults[] = {
    {"AnswerLost", EndFault::RecordsSilently, sim::Link::Tcp, false, recorded},
    {"AnswerDamaged", EndFault::RecordsWithADamagedAnswer, sim::Link::Serial, false, recorded},
    {"GoneAfterTheEnd", EndFault::RecordsSilently, sim::Link::Tcp, true, "The receipt is in doubt"},
    {"EndRefused", EndFault::Refuses, sim::Link::Tcp, false, notRecorded},
};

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

    const std::filesystem::path output = home / "output.txt";
    std::future<bool> sold = sim::startHostProgram(EXAMPLE_PROGRAM, *server, output);
    ASSERT_EQ(endTaken.get_future().wait_for(60s), std::future_status::ready);
    if (fault.gone) {
        server.reset();
    }
    EXPECT_EQ(sold.get(), fault.recorded() && !fault.gone);
    if (server) {
        server->settle();
    }
    EXPECT_THAT(test::readFile(output), HasSubstr(fault.decision));
    EXPECT_EQ(sales.ledger.closed().size(), fault.recorded() ? 1U : 0U) << "the example never sells again";
    EXPECT_FALSE(sales.ledger.open());
}

INSTANTIATE_TEST_SUITE_P(EitherProtocol, ReceiptExampleAfterAFailedEnd, testing::ValuesIn(failedEndCases()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
