#include "api/sales/readouts.hpp"

#include "api/commands/esc_exchange.hpp"
#include "api/commands/reports.hpp"
#include "api/commands/settings.hpp"
#include "api/core/connection.hpp"

namespace morw::api {
namespace {

constexpr ModelRule<std::string_view> families[] = {
    {{{1, 14}}, "ESC fiscal device"},
    {{{15, 28}}, "STX fiscal device"},
    {{{29, 45}}, "Online fiscal device"},
};

std::string modelName(int32_t model) {
    const std::optional<std::string_view> family = legacy::lookUp(families, model);
    return family ? std::string(*family) + ", model " + std::to_string(model) : "Unrecognised fiscal device";
}

std::string uniqueNumberEsc() {
    const auto dataOf = [](const EscCommand& command, const EscAnswer& answer) {
        return std::string(answer.bytes(1, command.firstAnswer - 1));
    };
    const EscOutcome outcome = tryRun(esc::longUniqueNumber);
    if (outcome.code == MORWICK_E_NAK) {
        return dataOf(esc::shortUniqueNumber, run(esc::shortUniqueNumber));
    }
    checkRecorded(outcome.code);
    return dataOf(esc::longUniqueNumber, outcome.answer);
}

}  // namespace

int32_t ReceiptNumber(Morwick& facade, int32_t* number) {
    return runBody(facade, "int32_t ReceiptNumber(morw::Morwick&, int32_t*)", Gate::Clear, [&] {
        requirePointers(number);
        connectIfNeeded(facade);
        requireNoReceipt();
        writeHostValue(number, usesStx() ? receiptNumberSTX(facade) : run(esc::receiptNumber).u16(1));
    });
}

int32_t DailyReportNumber(Morwick& facade, int32_t* number) {
    return runBody(facade, "int32_t DailyReportNumber(morw::Morwick&, int32_t*)", Gate::Clear, [&] {
        requirePointers(number);
        connectIfNeeded(facade);
        requireNoReceipt();
        writeHostValue(number, usesStx() ? dailyReportNumberSTX(facade) : run(esc::dailyReportNumber).u16(1));
    });
}

void requireNoSalesSinceReport(Morwick& facade) {
    int32_t receipts = 0;
    check(ReceiptNumber(facade, &receipts));
    require(receipts == 0, MORWICK_E_SALES_SINCE_REPORT);
}

int32_t pDeviceName(Morwick& facade, char* name) {
    return runBody(facade, "int32_t pDeviceName(morw::Morwick&, char*)", Gate::Clear, [&] {
        requirePointers(name);
        connectIfNeeded(facade);
        HostBuffer(name).writeText(modelName(modelCode()));
    });
}

int32_t pReadUniqueNumber(Morwick& facade, char* number) {
    const Trace trace(facade, "int32_t pReadUniqueNumber(morw::Morwick&, char*)");
    displayDebugInformation(facade, "Sent to function pReadUniqueNumber\n");
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        requirePointers(number);
        const HostBuffer buffer(number);
        buffer.writeText("");
        connectIfNeeded(facade);
        requireNoReceipt();
        if (usesStx()) {
            readUniqueNumberSTX(facade, buffer);
        } else {
            buffer.writeText(uniqueNumberEsc());
        }
    });
}

}  // namespace morw::api
