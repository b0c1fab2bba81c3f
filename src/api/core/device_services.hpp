// Single services of a device: status groups, payment terminal, pairing, fiscal mode, journal copies, and a command
// that the host writes itself. None of these bodies connects.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ReadStatusBytesSTX(Morwick& facade, int32_t group, uint32_t* value);
int32_t PaymentAuthorizationLPB(Morwick& facade, const char* receiptId, int32_t amount1, int32_t amount2,
                                int32_t amount3, int32_t amount4, const char* currency, int32_t* valueA,
                                int32_t* valueB);
int32_t PairDevice(Morwick& facade, const char* taxNumber, const char* pairingCode, char* login, int32_t* fiscalise);
int32_t GetInitializationStatus(Morwick& facade, int32_t* step, char* description, int32_t* percent);
int32_t SwitchToFiscalMode(Morwick& facade);
int32_t EJPrintouts(Morwick& facade, int32_t kind, int32_t parameter, int32_t from, int32_t to);
int32_t TavexSTXCommand(Morwick& facade, const char* command, char* answer);

}  // namespace morw::api
