// Each exchange of a document struck in turn by each fault. Whatever happens, a call gives 0 only when the printer
// carried out what it asked for, nothing is sent twice, and after reconnecting the next receipt goes through.

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

using Step = std::pair<const char*, std::function<int()>>;
using Steps = std::vector<Step>;

// When the end fails, a host asks whether the printer has the document all the same.
int endOrConfirm(int endResult) {
    return endResult == 0 ? 0 : run(QREL_CHECK_DOCUMENT_TOTAL);
}

const SaleLineRecord bread{.lineParameter1 = 1,
                           .name = "Chleb",
                           .quantity = 2 * QREL_QUANTITY_UNIT,
                           .rateLetter = "B",
                           .price = 450,
                           .value = 900};
const SaleLineRecord apples{.lineParameter1 = 2,
                            .name = "Jablka",
                            .quantityText = "1.5",
                            .rateLetter = "C",
                            .unit = "kg",
                            .price = 398,
                            .value = 597};
constexpr int64_t receiptTotal = 1497;

const Steps receipt{
    {"begin", [] { return run(QREL_RECEIPT_BEGIN, ReceiptBeginRecord{}, checkAndFetch | QREL_COMPARE_AMOUNTS); }},
    {"bread", [] { return run(QREL_RECEIPT_LINE, SaleLineRecord(bread), checkAndFetch); }},
    {"apples", [] { return run(QREL_RECEIPT_LINE, SaleLineRecord(apples), checkAndFetch); }},
    {"discount",
     [] {
         return run(QREL_RECEIPT_SUBTOTAL_ADJUSTMENT, Code206Record{.parameter1 = 1, .firstAmount = 50}, checkAndFetch);
     }},
    {"payment",
     [] { return run(QREL_RECEIPT_PAYMENT, Code212Record{.parameter1 = 2, .amount = receiptTotal}, checkAndFetch); }},
    {"end",
     [] {
         return endOrConfirm(
             run(QREL_RECEIPT_END, ReceiptEndRecord{.endParameter = 1, .total = receiptTotal}, checkAndFetch));
     }},
};

const Steps wholeReceipt{
    {"whole receipt",
     [] {
         const auto record = std::make_unique<WholeReceiptRecord>();
         record->saleLineCount = 2;
         record->saleLines[0] = bread;
         record->saleLines[1] = apples;
         record->receiptEnd = {.endParameter = 1, .total = receiptTotal};
         return endOrConfirm(run(QREL_WHOLE_RECEIPT, *record, checkAndFetch));
     }},
};

const Steps invoice{
    {"begin", [] { return run(QREL_INVOICE_BEGIN, InvoiceBeginRecord{}, checkAndFetch | QREL_COMPARE_AMOUNTS); }},
    {"bread", [] { return run(QREL_INVOICE_LINE, SaleLineRecord(bread), checkAndFetch); }},
    {"end", [] { return endOrConfirm(run(QREL_INVOICE_END, InvoiceEndRecord{.total = bread.value}, checkAndFetch)); }},
};

const Steps wholeInvoice{
    {"whole invoice",
     [] {
         WholeInvoiceRecord record{.saleLineCount = 1, .invoiceEnd = {.total = bread.value}};
         record.saleLines[0] = bread;
         return endOrConfirm(run(QREL_WHOLE_INVOICE, record, checkAndFetch));
     }},
};

struct Document {
    const char* name;
    Transport transport;
    const Steps* steps;
};

std::ostream& operator<<(std::ostream& out, const Document& document) {
    return out << document.name;
}

// Requests that only ask: the driver may ask again while it waits for the printer.
bool isQuestion(const sim::OnlineRequest& request) {
    static const std::set<std::string, std::less<>> questions{dle, enq, "$r", "#s", "#n"};
    return questions.contains(request.mnemonic);
}

struct StepOutcome {
    int result;
    /// The commands that the printer carried out during the step; it refuses a line or an end whose amounts do not add
    /// up. What its totals of receipts and invoices grew by.
    std::vector<std::string> carriedOut;
    int64_t booked;
    /// How many requests the printer had received when the step ended.
    size_t requestsAfter;
};

/// What happened in one run of a document's steps.
struct Outcome {
    std::vector<StepOutcome> steps;
    std::vector<sim::OnlineRequest> requests;
};

class FaultSweep : public DriverTest, public testing::WithParamInterface<Document> {
protected:
    int64_t booksTotal() const { return printer.receiptTotal() + printer.invoiceTotal(); }

    /// Runs the steps until one fails, as a host would.
    Outcome runSteps(const Steps& steps) {
        Outcome run;
        for (const auto& [name, step] : steps) {
            const int64_t before = booksTotal();
            const int result = step();
            server->settle();
            StepOutcome outcome{result, {}, booksTotal() - before, 0};
            for (sim::OnlineRequest& request : printer.takeRequests()) {
                if (request.carriedOut && !isQuestion(request)) {
                    outcome.carriedOut.push_back(request.text);
                }
                run.requests.push_back(std::move(request));
            }
            outcome.requestsAfter = run.requests.size();
            run.steps.push_back(std::move(outcome));
            if (result != 0) {
                break;
            }
        }
        return run;
    }

    /// What a host does after a failed document: connects again, gives the document up and sells the next receipt.
    void recoverAndSell(const std::string& strike, std::vector<std::string>& faultsFound) {
        printer.forgetOneShots();
        const bool opened = reopen();
        run(QREL_RECEIPT_CANCEL, ReceiptCancelRecord{});
        server->settle();
        printer.takeRequests();
        const int64_t before = printer.receiptTotal();
        const Outcome next = runSteps(receipt);
        const bool sold = opened && next.steps.size() == receipt.size() && next.steps.back().result == 0 &&
                          printer.receiptTotal() == before + receiptTotal && !printer.hasOpenDocument();
        if (!sold) {
            faultsFound.push_back(strike + ": the next receipt did not go through (" +
                                  receipt[next.steps.size() - 1].first + " gave " +
                                  std::to_string(next.steps.back().result) + ")");
        }
    }
};

// The printer acknowledges no frame: ENQ tells how the last command that it received went. A command that it never
// received leaves that answer as the command before made it, and only the totals after the end can tell.
std::vector<std::string> dueAfterLoss(const StepOutcome& clean, const sim::OnlineRequest& struck,
                                      std::string_view fault, Transport transport) {
    std::vector<std::string> due = clean.carriedOut;
    const bool lost = fault == "silence" || (fault == "hang-up" && transport != Transport::Tcp);
    if (lost && !isQuestion(struck) && clean.booked == 0) {
        std::erase(due, struck.text);
    }
    return due;
}

TEST_P(FaultSweep, EveryExchangeStruckByEveryFault) {
    const Document& document = GetParam();
    const Steps& steps = *document.steps;
    connect(document.transport);
    if (server->latency() > sim::slowestLineForSweeps) {
        GTEST_SKIP() << "this line settles in " << server->latency().count() << " ms, too slowly for a sweep";
    }
    const Outcome clean = runSteps(steps);
    ASSERT_EQ(clean.steps.size(), steps.size());
    ASSERT_EQ(clean.steps.back().result, 0);
    std::map<std::string, int> cleanCounts;
    for (const sim::OnlineRequest& request : clean.requests) {
        ++cleanCounts[request.text];
    }

    std::vector<std::string> faultsFound;
    int strikes = 0;
    for (size_t exchange = 1; exchange <= clean.requests.size(); ++exchange) {
        for (const sim::Fault& fault : sim::everyFault(1037)) {
            ++strikes;
            printer.nth(static_cast<int>(exchange), fault.reply);
            const Outcome struck = runSteps(steps);
            const std::string strike = std::string(fault.name) + " at exchange " + std::to_string(exchange) + " (" +
                                       testing::PrintToString(clean.requests[exchange - 1].text) + ")";

            for (size_t step = 0; step < struck.steps.size(); ++step) {
                const StepOutcome& outcome = struck.steps[step];
                const bool struckHere =
                    exchange <= outcome.requestsAfter && (step == 0 || exchange > struck.steps[step - 1].requestsAfter);
                const StepOutcome& expected = clean.steps[step];
                const std::vector<std::string> due =
                    struckHere ? dueAfterLoss(expected, struck.requests[exchange - 1], fault.name, document.transport)
                               : expected.carriedOut;
                if (outcome.result == 0 && (outcome.carriedOut != due || outcome.booked != expected.booked)) {
                    faultsFound.push_back(strike + ": " + steps[step].first + " gave 0, but the printer carried out " +
                                          testing::PrintToString(outcome.carriedOut) + " and booked " +
                                          std::to_string(outcome.booked));
                }
            }
            std::map<std::string, int> counts;
            for (const sim::OnlineRequest& request : struck.requests) {
                if (!isQuestion(request) && ++counts[request.text] > cleanCounts[request.text]) {
                    faultsFound.push_back(strike + ": sent again: " + testing::PrintToString(request.text));
                }
            }
            recoverAndSell(strike, faultsFound);
        }
    }
    EXPECT_THAT(faultsFound, testing::IsEmpty()) << strikes << " strikes";
}

INSTANTIATE_TEST_SUITE_P(Documents, FaultSweep,
                         testing::Values(Document{"ReceiptOverTcp", Transport::Tcp, &receipt},
                                         Document{"ReceiptOverSerial", Transport::Serial, &receipt},
                                         Document{"WholeReceipt", Transport::Tcp, &wholeReceipt},
                                         Document{"Invoice", Transport::Tcp, &invoice},
                                         Document{"WholeInvoice", Transport::Tcp, &wholeInvoice}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorel
