// The link and its byte commands for a host that drives them itself. None of these bodies connects.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t OpenPort(Morwick& facade, int32_t port, int32_t baudRate, int32_t writeTimeout, int32_t readTimeout);
int32_t ClosePort(Morwick& facade);

int32_t RSSequence(Morwick& facade, int32_t controlCode, int32_t receiveCount, int32_t sendCount, uint8_t* received,
                   const uint8_t* toSend);
int32_t RSSequence2(Morwick& facade, int32_t controlCode, int32_t receiveCount1, int32_t sendCount,
                    int32_t receiveCount2, uint8_t* received, const uint8_t* toSend);

}  // namespace morw::api
