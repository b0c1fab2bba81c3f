// Entry points: the receipt header.

#include "api/core/receipt_header.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t GetHeaderAddress(char* postCode, char* postTown, char* town, char* street, char* houseNo, char* apartmentNo) {
    return api::GetHeaderAddress(theMorwick(), postCode, postTown, town, street, houseNo, apartmentNo);
}

int32_t SetHeaderAddress(const char* postCode, const char* postTown, const char* town, const char* street,
                         const char* houseNo, const char* apartmentNo) {
    return api::SetHeaderAddress(theMorwick(), postCode, postTown, town, street, houseNo, apartmentNo);
}

int32_t GetHeaderNameLine(int32_t lineNo, char* buffer, int32_t bufferLength, int32_t* size) {
    return api::GetHeaderNameLine(theMorwick(), lineNo, buffer, bufferLength, size);
}

int32_t GetHeaderName(char* buffer, int32_t bufferLength, int32_t* lastLine, int32_t* size) {
    return api::GetHeaderName(theMorwick(), buffer, bufferLength, lastLine, size);
}

int32_t SetHeaderNameLine(int32_t lineNo, const char* text) {
    return api::SetHeaderNameLine(theMorwick(), lineNo, text);
}
