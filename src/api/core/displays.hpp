// The external customer displays of a virtual cash register. None of these bodies connects.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t CheckDisplayPresent(Morwick& facade, int32_t displayNo);
int32_t DeleteDisplay(Morwick& facade, int32_t displayNo);
int32_t DisplayTestString(Morwick& facade, int32_t displayNo, const char* text);
int32_t DisplayTestQRCode(Morwick& facade, int32_t displayNo, const char* code);
int32_t GetDisplayConfiguration(Morwick& facade, int32_t displayNo, char* type, char* version, char* ipAddress,
                                int32_t* port);
int32_t SetDisplayConfiguration(Morwick& facade, int32_t displayNo, const char* type, const char* version,
                                const char* ipAddress, int32_t port);
int32_t SendAddDispData(Morwick& facade, const char* text);

// The display that the driver names when it asks whether a document may begin. These two do not talk to the device.
int32_t GetDisplayNo(Morwick& facade, int32_t* displayNo);
int32_t SetDisplayNo(Morwick& facade, int32_t displayNo, int32_t mode);

}  // namespace morw::api
