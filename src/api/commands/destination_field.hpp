// The field with which a printing command tells the device whether to use paper.
#pragma once

#include "api/commands/text_command.hpp"

namespace morw::api {

// Each gives the field for the method in effect, unset when the device is to follow its own settings, and notes in
// `document.printOnPaper` whether that method is paper.

inline Field reportDestination(Morwick& facade) {
    Field destination;
    document.printOnPaper = facade.printoutSettings().writeDailyReportTo(destination) == alg::PrintoutCode::paper;
    return destination;
}

inline Field nonFiscalDestination(Morwick& facade) {
    Field destination;
    document.printOnPaper = facade.printoutSettings().writeNonFiscalTo(destination) == alg::PrintoutCode::paper;
    return destination;
}

}  // namespace morw::api
