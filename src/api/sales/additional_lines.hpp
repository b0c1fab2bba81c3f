// The lines that are printed after a receipt.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pFillLines(Morwick& facade, int32_t number, const char* line, int32_t* freeLines);
int32_t EraseLines(Morwick& facade);
/// The body of the export; it has a gate but no trace.
int32_t fillAdditionalReceiptLinesSTX(Morwick& facade, const char* first, const char* second, int32_t number,
                                      int32_t applied, int32_t firstField, int32_t secondField);

// Steps of a receipt end. Each frees the slots that it has sent, and stops at the first failure.
void sendCollectedLinesSTX(Morwick& facade);
void sendCollectedLinesEsc();

}  // namespace morw::api
