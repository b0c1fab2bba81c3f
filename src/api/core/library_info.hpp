// What the library says of itself.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// The body of the x- and s-forms and of the connection's banner, which marks its call in the log.
int32_t pDllVersion(Morwick& facade, char* version);
/// The body of the export `pDllVersion` itself.
int32_t pDllVersionPlain(Morwick& facade, char* version);
int32_t pDllAuthor(Morwick& facade, char* author);

int32_t LastError(Morwick& facade);

}  // namespace morw::api
