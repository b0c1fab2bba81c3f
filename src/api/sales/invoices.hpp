// Opening a VAT invoice. Once it is open it takes items, payments and its end like a receipt.
#pragma once

#include <array>
#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

using HostNameLines = std::array<const char*, 6>;

int32_t pInvoiceBegin(Morwick& facade, const char* number, const HostNameLines& names, const char* nip);

// The arguments of `pInvoiceBeginEx` as the host gives them; any text but the number may be null.

struct InvoiceTitle {
    const char* number;
    const char* description;
    int32_t copies;
    int32_t signature;
};

struct HostParty {
    HostNameLines lines;
    const char* authorizedPerson;
};

struct HostInvoice {
    InvoiceTitle title;
    HostParty issuer;
    HostParty recipient;
    const char* paymentDeadline;
    const char* paymentForm;
};

int32_t pInvoiceBeginEx(Morwick& facade, const HostInvoice& invoice);

}  // namespace morw::api
