// The three ways in which a logo goes from the host's BMP file to the device. A failure part-way undoes nothing.
#pragma once

#include "api/facade/facade.hpp"

namespace morw::api {

/// Sends the file as it stands, whatever it holds. Fails as a bad parameter unless its name ends in ".bmp" and it
/// opens.
void writeLogoSTX(Morwick& facade, const char* path);

/// Sends the file in the blocks of `logoBlocks`.
void writeLogoEsc(const char* path);

/// Sends the rows of `logoRows`. A bad file is reported before a model that takes no logo.
void writeLogoRows(const char* path);

}  // namespace morw::api
