// The forms of an operation that first choose where its document is printed.
#pragma once

#include <cstdint>
#include <string_view>

#include "api/facade/facade.hpp"
#include "api/facade/trace.hpp"

namespace morw::api {

/// Makes `destination`, an `alg::PrintoutCode`, the one-print override and gives the result of the plain `body`.
/// `signature` is how the log names the form.
int32_t runPrintingTo(Morwick& facade, std::string_view signature, int32_t destination, auto body, auto... arguments) {
    const Trace trace(facade, signature);
    facade.printoutSettings().setForOnePrint(destination);
    return body(facade, arguments...);
}

}  // namespace morw::api
