// Entry points: single services of the device.

#include "api/core/device_services.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t ReadStatusBytesSTX(int32_t group, uint32_t* value) {
    return api::ReadStatusBytesSTX(theMorwick(), group, value);
}

int32_t PaymentAuthorizationLPB(const char* receiptId, int32_t amount1, int32_t amount2, int32_t amount3,
                                int32_t amount4, const char* currency, int32_t* valueA, int32_t* valueB) {
    return api::PaymentAuthorizationLPB(theMorwick(), receiptId, amount1, amount2, amount3, amount4, currency, valueA,
                                        valueB);
}

int32_t PairDevice(const char* taxNumber, const char* pairingCode, char* login, int32_t* fiscalise) {
    return api::PairDevice(theMorwick(), taxNumber, pairingCode, login, fiscalise);
}

int32_t GetInitializationStatus(int32_t* step, char* description, int32_t* percent) {
    return api::GetInitializationStatus(theMorwick(), step, description, percent);
}

int32_t SwitchToFiscalMode() {
    return api::SwitchToFiscalMode(theMorwick());
}

int32_t EJPrintouts(int32_t kind, int32_t parameter, int32_t from, int32_t to) {
    return api::EJPrintouts(theMorwick(), kind, parameter, from, to);
}

int32_t TavexSTXCommand(const char* command, char* answer) {
    return api::TavexSTXCommand(theMorwick(), command, answer);
}
