// Reading the fiscal and the protected memory of an STX device. None of these bodies connects.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ReadFiscalMemoryData(Morwick& facade, const char* address, char* data);
int32_t ReadProtectedMemoryData(Morwick& facade, const char* address, char* data);

int32_t ReadFiscalMemoryInformation(Morwick& facade, char* address1, char* address2, char* address3,
                                    int32_t* memoryProtected);
int32_t ReadProtectedMemoryInformation(Morwick& facade, char* address1, char* address2, char* address3,
                                       int32_t* memoryProtected);

int32_t ReadFiscalMemoryDateTimeModification(Morwick& facade, char* dateTime);

}  // namespace morw::api
