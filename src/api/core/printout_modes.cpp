#include "api/core/printout_modes.hpp"

#include "api/facade/body.hpp"

namespace morw::api {

int32_t SetPrintoutForOnePrint(Morwick& facade, int32_t method) {
    return runBody(facade, "int32_t SetPrintoutForOnePrint(morw::Morwick&, int32_t)", Gate::None,
                   [&] { facade.printoutSettings().setForOnePrint(alg::PrintoutMethod::toDeviceCode(method)); });
}

}  // namespace morw::api
