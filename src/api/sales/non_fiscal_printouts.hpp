// Printouts outside the fiscal receipt, made from a template of the device or from free text.
//
// Only the free-text printout of an STX device runs through text frames. Every other is begun and ended by byte
// commands, with its lines as raw bytes between them, on any device. The general begin is the exception: on a model
// that takes text frames it is one, and the lines and the end then go by the template number as it stood.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t NonFiscalPrintoutBegin(Morwick& facade, int32_t number);
int32_t NonFiscalPrintoutBeginViaDeviceSettingsPrint(Morwick& facade, int32_t number);
int32_t NonFiscalPrintoutBeginInternalPrint(Morwick& facade, int32_t number);
int32_t NonFiscalPrintoutBeginPaperPrint(Morwick& facade, int32_t number);

/// Begins the most general printout that the model has.
int32_t universalNonFiscalPrintoutBegin(Morwick& facade);
int32_t universalNonFiscalPrintoutBeginInternalPrint(Morwick& facade);
int32_t universalNonFiscalPrintoutBeginFilePrint(Morwick& facade);

int32_t pNonFiscalPrintoutLine(Morwick& facade, int32_t number, const char* text, int32_t addLineFeed);
int32_t pAddNonFiscalPrintoutLine(Morwick& facade, const char* text);
int32_t addNonFiscalPrintoutLineSTX(Morwick& facade, const char* first, const char* second, uint32_t layout,
                                    uint32_t flag, int32_t firstStyle, int32_t secondStyle);

int32_t NonFiscalPrintoutEnd(Morwick& facade);

}  // namespace morw::api
