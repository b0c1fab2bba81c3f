// Entry points: invoices.

#include "api/exports/forms.hpp"
#include "api/sales/invoices.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t pInvoiceBegin(const char* number, const char* name1, const char* name2, const char* name3, const char* name4,
                      const char* name5, const char* name6, const char* nip) {
    return api::pInvoiceBegin(theMorwick(), number, {name1, name2, name3, name4, name5, name6}, nip);
}

int32_t pInvoiceBeginEx(const char* number, const char* description, int32_t copies, int32_t signature,
                        const char* issuer1, const char* issuer2, const char* issuer3, const char* issuer4,
                        const char* issuer5, const char* issuer6, const char* issuerAuthorizedPerson,
                        const char* recipient1, const char* recipient2, const char* recipient3, const char* recipient4,
                        const char* recipient5, const char* recipient6, const char* recipientAuthorizedPerson,
                        const char* paymentDeadline, const char* paymentForm) {
    return api::pInvoiceBeginEx(
        theMorwick(), {.title = {number, description, copies, signature},
                       .issuer = {{issuer1, issuer2, issuer3, issuer4, issuer5, issuer6}, issuerAuthorizedPerson},
                       .recipient = {{recipient1, recipient2, recipient3, recipient4, recipient5, recipient6},
                                     recipientAuthorizedPerson},
                       .paymentDeadline = paymentDeadline,
                       .paymentForm = paymentForm});
}
