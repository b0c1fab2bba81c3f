// What the shop has printed on every receipt: its logo above, and three lines of text below.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pWriteLogo(Morwick& facade, const char* path);

int32_t pWriteFooterLines(Morwick& facade, const char* line1, const char* line2, const char* line3);
int32_t pReadFooterLines(Morwick& facade, char* line1, char* line2, char* line3);

}  // namespace morw::api
