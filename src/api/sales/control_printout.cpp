#include "api/sales/control_printout.hpp"

#include <string>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/reports.hpp"
#include "api/core/article_name.hpp"
#include "api/core/code_page.hpp"
#include "api/core/connection.hpp"
#include "api/core/status.hpp"

namespace morw::api {
namespace {

constexpr size_t nameWidth = 28;

void controlPrintoutEsc(Morwick& facade, ControlOperation operation, std::string_view name, int32_t taxRate) {
    if (operation == ControlOperation::Begin) {
        check(PrintControl(facade, checkPrinter));
        check(readCodePageConnected(facade, &connection.deviceCodePage));
        run(esc::controlPrintoutBegin);
    } else if (operation == ControlOperation::End) {
        run(esc::printoutEnd);
        check(PrintControl(facade, waitForPrinter));
    } else {
        // A name that is too short is sent all the same: judging it is the printout's job.
        std::string paddedName;
        appendArticleName(facade, paddedName, name);
        sendRaw(EscRequest().u8(taxRate).padded(paddedName, nameWidth).written());
    }
}

}  // namespace

int32_t pControlPrintout(Morwick& facade, int32_t operation, const char* name, int32_t taxRate) {
    return runBody(facade, "int32_t pControlPrintout(morw::Morwick&, int32_t, const char*, int32_t)", Gate::Clear, [&] {
        requirePointers(name);
        requirePrintable(name);
        displayDebugInformation(facade,
                                "Sent to function pControlPrintout:\n1.Operation: %d\n2.Name: %s\n3.TaxRate: %d\n",
                                operation, name, taxRate);
        connectOutsideReceipt(facade);
        const ControlOperation step{operation};
        usesStx() ? controlPrintoutSTX(facade, step, name) : controlPrintoutEsc(facade, step, name, taxRate);
    });
}

}  // namespace morw::api
