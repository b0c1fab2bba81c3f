// The parties and the terms of payment of an invoice, as a text frame.
#pragma once

#include <array>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw::api {

struct InvoiceParty {
    /// The name and address.
    std::array<std::string_view, 6> lines;
    /// The place of the tax number. When it is empty, the last of `lines` after the first that is not empty moves here.
    std::string_view closingLine;
    std::string_view authorizedPerson;
};

struct InvoiceHeader {
    InvoiceParty issuer;
    InvoiceParty recipient;
    std::string_view paymentDeadline;
    std::string_view paymentForm;
};

/// Refuses a header that cannot be sent, so that no invoice need be opened for it.
void requireSendable(const InvoiceHeader& header);

/// Sends the header of the invoice that has just been opened. No text is converted.
void invoiceBeginSTX(Morwick& facade, const InvoiceHeader& header);

}  // namespace morw::api
