// The forms of an operation that first choose where its document is printed.
#pragma once

#include <cstdint>
#include <string_view>

#include "api/facade/facade.hpp"
#include "api/facade/trace.hpp"
#include "morwick/result_codes.h"

namespace morw::api {

/// Makes `destination`, an `alg::PrintoutCode`, the one-print override and gives the result of the plain `body`.
/// `signature` is how the log names the form. A document that does not begin ends the choice, as its end would have,
/// so that it does not pass on to the next document, such as the next customer's receipt.
int32_t runPrintingTo(Morwick& facade, std::string_view signature, int32_t destination, auto body, auto... arguments) {
    const Trace trace(facade, signature);
    facade.printoutSettings().setForOnePrint(destination);
    const int32_t code = body(facade, arguments...);
    if (code != MORWICK_OK) {
        facade.printoutSettings().clearForOnePrint();
    }
    return code;
}

}  // namespace morw::api
