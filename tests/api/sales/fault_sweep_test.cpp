// Each exchange of a document struck in turn by each fault. Whatever happens, a call gives 0 only when the device
// booked what it asked for, nothing is sent twice, and after reconnecting the next receipt goes through.

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "api/sales/sales_fixture.hpp"

namespace {

using Step = std::pair<const char*, std::function<int32_t()>>;
using Steps = std::vector<Step>;

int32_t sell(int32_t sale, const char* name, int32_t price) {
    return pReceiptItemEx(sale, name, 1, 0, 1, 0, "szt.", price);
}

/// What a till sends for one receipt, paid in two forms.
constexpr int64_t receiptTotal = 1649;
const Steps receipt{
    {"conditions", [] { return ReceiptConditions(); }},
    {"begin", [] { return ReceiptBegin(); }},
    {"bread", [] { return sell(1, "Chleb", 450); }},
    {"cheese", [] { return sell(1, "Ser", 1299); }},
    {"discount", [] { return DiscountOrSurcharge(1, 100); }},
    {"candle", [] { return sell(1, "Świeca"_cp1250.data(), 700); }},
    {"void", [] { return sell(0, "Świeca"_cp1250.data(), 700); }},
    {"card", [] { return pFillPayment(1, "KARTA", 1000, 0); }},
    {"cash", [] { return pFillPayment(2, "GOTÓWKA"_cp1250.data(), 1000, 351); }},
    {"end", [] { return ReceiptEnd(0); }},
};

const Steps invoice{
    {"begin", [] { return pInvoiceBegin("FV/7", "Hurtownia", "ul. Polna 1", "", "", "", "", "5260250274"); }},
    {"bread", [] { return sell(1, "Chleb", 450); }},
    {"end", [] { return ReceiptEnd(0); }},
};

const Steps dailyReport{
    {"report", [] { return DailyReport(1); }},
};

enum class Protocol { Stx, Esc };

struct Document {
    const char* name;
    Protocol protocol;
    int model;
    sim::Link link;
    const Steps* steps;
    /// Once a receipt has ended, a byte-protocol device is asked after every item whether it cancelled the receipt.
    bool afterAReceipt = false;
};

std::ostream& operator<<(std::ostream& out, const Document& document) {
    return out << document.name;
}

/// The device's books, as far as a call can change them.
struct Books {
    explicit Books(const sim::Ledger& ledger)
        : closed(ledger.closed().size()), cancelled(ledger.cancelledCount()), reports(ledger.dailyReportCount()) {
        if (const auto& open = ledger.open()) {
            lines = open->lines.size();
            worth = open->total();
        }
        if (closed > 0) {
            lastClosedTotal = ledger.closed().back().total();
        }
    }

    /// What a call changed.
    std::string change(const Books& before) const {
        std::ostringstream out;
        out << "lines " << lines - before.lines << ", worth " << worth - before.worth << ", closed "
            << closed - before.closed << " (last for " << lastClosedTotal << "), cancelled "
            << cancelled - before.cancelled << ", reports " << reports - before.reports;
        return out.str();
    }

    int64_t lines = 0;
    int64_t worth = 0;
    int64_t closed;
    int64_t lastClosedTotal = 0;
    int64_t cancelled;
    int64_t reports;
};

struct StepOutcome {
    int32_t result;
    /// What the device booked during the step.
    std::string booked;
};

/// What happened in one run of a document's steps.
struct Outcome {
    std::vector<StepOutcome> steps;
    /// Each request that changes the device, and how often it came.
    std::map<std::string, int> requests;
    size_t frameCount = 0;
    size_t commandCount = 0;
};

/// Questions may be asked again while the driver waits for the printer: status bytes, totals, the open receipt.
bool isQuestion(const sim::EscRequest& command) {
    static const std::set<int> questions{80, 95, 102, 133, 148, 149, 150, 155, 209, 245};
    return questions.contains(command.code);
}

class FaultSweep : public test::SalesTest, public testing::WithParamInterface<Document> {
protected:
    void connectTo(const Document& document) {
        sales.wideRateTotals = document.model == 8 || document.model >= 15;
        document.protocol == Protocol::Stx ? connectStx(document.model, document.link)
                                           : connectEsc(document.model, std::nullopt, document.link);
        skipRecords();
        if (document.afterAReceipt) {
            EXPECT_EQ(runSteps(receipt).steps.back().result, MORWICK_OK);
        }
        sales.ledger = {};
    }

    /// Runs the steps until one fails, as a till would.
    Outcome runSteps(const Steps& steps) {
        Outcome run;
        for (const auto& [name, call] : steps) {
            const Books before(sales.ledger);
            const int32_t result = call();
            server->settle();
            run.steps.push_back({result, Books(sales.ledger).change(before)});
            if (result != MORWICK_OK) {
                break;
            }
        }
        const std::vector<std::string> frames = device.takeRequests();
        const std::vector<sim::EscRequest> commands = esc.takeRequests();
        run.frameCount = frames.size();
        run.commandCount = commands.size();
        for (const std::string& frame : frames) {
            ++run.requests["frame " + frame];
        }
        for (const sim::EscRequest& command : commands) {
            if (!isQuestion(command)) {
                ++run.requests[testing::PrintToString(command)];
            }
        }
        return run;
    }

    /// What a till does after a failed document: gives it up, connects again and sells the next one.
    void recoverAndSell(const std::string& strike, std::vector<std::string>& faultsFound) {
        ReceiptCancel();
        ErasePayments();
        CommunicationEnd();
        server->settle();
        const int32_t connected = reconnect();
        const Outcome next = runSteps(receipt);
        const bool sold = connected == MORWICK_OK && next.steps.size() == receipt.size() &&
                          next.steps.back().result == MORWICK_OK && !sales.ledger.closed().empty() &&
                          sales.ledger.closed().back().total() == receiptTotal;
        if (!sold) {
            faultsFound.push_back(strike + ": the next receipt did not go through (connect " +
                                  std::to_string(connected) + ", then " + receipt[next.steps.size() - 1].first +
                                  " gave " + std::to_string(next.steps.back().result) + ")");
        }
    }
};

TEST_P(FaultSweep, EveryExchangeStruckByEveryFault) {
    const Document& document = GetParam();
    const Steps& steps = *document.steps;
    connectTo(document);
    if (server->latency() > sim::slowestLineForSweeps) {
        GTEST_SKIP() << "this line settles in " << server->latency().count() << " ms, too slowly for a sweep";
    }
    const Outcome clean = runSteps(steps);
    ASSERT_EQ(clean.steps.size(), steps.size());
    ASSERT_EQ(clean.steps.back().result, MORWICK_OK);

    std::vector<std::string> faultsFound;
    for (const bool onFrame : {true, false}) {
        for (size_t exchange = 1; exchange <= (onFrame ? clean.frameCount : clean.commandCount); ++exchange) {
            for (const sim::Fault& fault : sim::everyFault(37)) {
                connectTo(document);
                const int n = static_cast<int>(exchange);
                onFrame ? device.nth(n, fault.reply) : esc.nth(n, fault.reply);
                const std::string strike =
                    std::string(fault.name) + " at " + (onFrame ? "frame " : "command ") + std::to_string(exchange);
                const Outcome struck = runSteps(steps);

                for (size_t step = 0; step < struck.steps.size(); ++step) {
                    const StepOutcome& outcome = struck.steps[step];
                    if (outcome.result == MORWICK_OK && outcome.booked != clean.steps[step].booked) {
                        faultsFound.push_back(strike + ": " + steps[step].first + " gave 0, but the device booked " +
                                              outcome.booked + " in place of " + clean.steps[step].booked);
                    }
                }
                for (const auto& [request, count] : struck.requests) {
                    const auto expected = clean.requests.find(request);
                    if (expected != clean.requests.end() && count > expected->second) {
                        faultsFound.push_back(strike + ": sent " + std::to_string(count) + " times: " + request);
                    }
                }

                recoverAndSell(strike, faultsFound);
                device.forgetOneShots();
                esc.forgetOneShots();
            }
        }
    }
    EXPECT_THAT(faultsFound, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, FaultSweep,
    testing::Values(Document{"StxReceiptOverTcp", Protocol::Stx, 30, sim::Link::Tcp, &receipt},
                    Document{"StxReceiptOverSerial", Protocol::Stx, 17, sim::Link::Serial, &receipt},
                    Document{"EscReceiptOverTcp", Protocol::Esc, 46, sim::Link::Tcp, &receipt},
                    Document{"EscSecondReceiptOverTcp", Protocol::Esc, 46, sim::Link::Tcp, &receipt, true},
                    Document{"EscReceiptOverSerial", Protocol::Esc, 10, sim::Link::Serial, &receipt},
                    Document{"StxInvoice", Protocol::Stx, 30, sim::Link::Tcp, &invoice},
                    Document{"StxDailyReport", Protocol::Stx, 30, sim::Link::Tcp, &dailyReport},
                    Document{"EscDailyReport", Protocol::Esc, 46, sim::Link::Tcp, &dailyReport}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// What the host's guide tells a till to do when a receipt end fails: connect afresh and count the receipts.
class FailedEnd : public FaultSweep {
protected:
    /// Sells a receipt whose end meets `fault`; gives how many receipts the device counts after the reconnection.
    int32_t receiptsAfterAFailedEnd(const sim::Reply& fault) {
        const Document& document = GetParam();
        connectTo(document);
        int32_t before = -1;
        EXPECT_EQ(ReceiptNumber(&before), MORWICK_OK);
        const Outcome clean = runSteps({receipt.begin() + 1, receipt.end() - 1});
        EXPECT_EQ(clean.steps.back().result, MORWICK_OK);
        document.protocol == Protocol::Stx ? device.next("LCL", fault) : esc.next(36, fault);
        EXPECT_NE(ReceiptEnd(0), MORWICK_OK);
        EXPECT_EQ(reconnect(), MORWICK_OK);
        int32_t after = -1;
        EXPECT_EQ(ReceiptNumber(&after), MORWICK_OK);
        EXPECT_FALSE(sales.ledger.open()) << "the connection cancels what the device holds open";
        return after - before;
    }
};

TEST_P(FailedEnd, IsSettledByReconnectingAndCountingTheReceipts) {
    // A text frame meets its fault before it is carried out, unless the answer is damaged; a byte command is
    // carried out whatever its answer meets.
    const bool carriedOut = GetParam().protocol == Protocol::Esc;
    EXPECT_EQ(receiptsAfterAFailedEnd(sim::silence()), carriedOut ? 1 : 0);
    EXPECT_EQ(receiptsAfterAFailedEnd(sim::corrupt()), 1);
}

TEST_P(FailedEnd, LeavesTheReceiptInDoubtWhileTheDeviceIsGone) {
    connectTo(GetParam());
    EXPECT_EQ(runSteps({receipt.begin() + 1, receipt.end() - 1}).steps.back().result, MORWICK_OK);
    const sim::Link link = server->link();
    const int port = server->tcpPort();  // or the COM port's number
    server.reset();
    EXPECT_NE(ReceiptEnd(0), MORWICK_OK);
    EXPECT_EQ(
        link == sim::Link::Tcp ? CommunicationInit2(sim::Server::address, port, 5) : CommunicationInit(port, 9600, 5),
        MORWICK_E_CANNOT_OPEN_PORT);
    int32_t receipts = -1;
    EXPECT_EQ(ReceiptNumber(&receipts), MORWICK_E_CANNOT_OPEN_PORT);
}

INSTANTIATE_TEST_SUITE_P(Protocols, FailedEnd,
                         testing::Values(Document{"Stx", Protocol::Stx, 30, sim::Link::Tcp, &receipt},
                                         Document{"StxOverSerial", Protocol::Stx, 17, sim::Link::Serial, &receipt},
                                         Document{"Esc", Protocol::Esc, 46, sim::Link::Tcp, &receipt},
                                         Document{"EscOverSerial", Protocol::Esc, 10, sim::Link::Serial, &receipt}),
                         [](const auto& info) { return std::string(info.param.name); });
