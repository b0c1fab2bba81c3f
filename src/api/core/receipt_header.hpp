// The seller's name and address in the header of printouts. None of these bodies connects or converts a text.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t GetHeaderAddress(Morwick& facade, char* postCode, char* postTown, char* town, char* street, char* houseNo,
                         char* apartmentNo);
int32_t SetHeaderAddress(Morwick& facade, const char* postCode, const char* postTown, const char* town,
                         const char* street, const char* houseNo, const char* apartmentNo);

// `*size` is the length of the whole text, however much of it fitted, and 0 after any failure.
int32_t GetHeaderNameLine(Morwick& facade, int32_t lineNo, char* buffer, int32_t bufferLength, int32_t* size);
int32_t GetHeaderName(Morwick& facade, char* buffer, int32_t bufferLength, int32_t* lastLine, int32_t* size);

int32_t SetHeaderNameLine(Morwick& facade, int32_t lineNo, const char* text);

}  // namespace morw::api
