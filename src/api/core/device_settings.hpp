// The drawer, the paper feed, the till and cashier codes and the configuration bytes.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t OpenDrawer(Morwick& facade, int32_t drawerNumber);
int32_t pWriteECRCashierCode(Morwick& facade, int32_t ecrCode, const char* cashierCode);

// These are byte commands on an STX device too.
int32_t WriteLineFeed(Morwick& facade, int32_t lineFeeds);
int32_t ReadConfigBytes(Morwick& facade, int32_t group, int32_t* byte1, int32_t* byte2, int32_t* byte3);
int32_t WriteConfigBytes(Morwick& facade, int32_t byte1, int32_t byte2, int32_t byte3, int32_t byte4);

}  // namespace morw::api
