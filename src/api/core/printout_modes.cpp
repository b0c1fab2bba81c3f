#include "api/core/printout_modes.hpp"

#include "api/facade/body.hpp"

namespace morw::api {

int32_t SetReceiptPrintoutMode(Morwick& facade, int32_t mode, int32_t /*reserved*/) {
    return runBody(facade, "int SetReceiptPrintoutMode(morw::Morwick&, int, int)", Gate::Refuse,
                   [&] { facade.printoutSettings().setReceipt(mode); });
}

int32_t SetDailyReportPrintoutMode(Morwick& facade, int32_t mode, int32_t /*reserved*/) {
    return runBody(facade, "int SetDailyReportPrintoutMode(morw::Morwick&, int, int)", Gate::Refuse,
                   [&] { facade.printoutSettings().setDailyReport(mode); });
}

int32_t SetNonFiscalPrintoutMode(Morwick& facade, int32_t mode, int32_t /*reserved*/) {
    // The misspelt name is the one by which the log knows this function.
    return runBody(facade, "int SetNonFisclaPrintoutMode(morw::Morwick&, int, int)", Gate::Refuse,
                   [&] { facade.printoutSettings().setNonFiscal(mode); });
}

int32_t SetPrintoutsMode(Morwick& facade, int32_t receiptMode, int32_t dailyReportMode, int32_t nonFiscalMode) {
    return runBody(facade, "int32_t SetPrintoutsMode(morw::Morwick&, int32_t, int32_t, int32_t)", Gate::Refuse, [&] {
        SetReceiptPrintoutMode(facade, receiptMode, 1);
        SetDailyReportPrintoutMode(facade, dailyReportMode, 1);
        SetNonFiscalPrintoutMode(facade, nonFiscalMode, 1);
    });
}

int32_t SetPrintoutForOnePrint(Morwick& facade, int32_t method) {
    return runBody(facade, "int32_t SetPrintoutForOnePrint(morw::Morwick&, int32_t)", Gate::None,
                   [&] { facade.printoutSettings().setForOnePrint(alg::PrintoutMethod::toDeviceCode(method)); });
}

}  // namespace morw::api
