// Entry points: non-fiscal and control printouts.

#include "api/exports/forms.hpp"
#include "api/sales/control_printout.hpp"
#include "api/sales/non_fiscal_printouts.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t NonFiscalPrintoutBegin(int32_t number) {
    return api::NonFiscalPrintoutBegin(theMorwick(), number);
}

int32_t NonFiscalPrintoutBeginViaDeviceSettingsPrint(int32_t number) {
    return api::NonFiscalPrintoutBeginViaDeviceSettingsPrint(theMorwick(), number);
}

int32_t NonFiscalPrintoutBeginInternalPrint(int32_t number) {
    return api::NonFiscalPrintoutBeginInternalPrint(theMorwick(), number);
}

int32_t NonFiscalPrintoutBeginPaperPrint(int32_t number) {
    return api::NonFiscalPrintoutBeginPaperPrint(theMorwick(), number);
}

int32_t universalNonFiscalPrintoutBegin() {
    return api::universalNonFiscalPrintoutBegin(theMorwick());
}

int32_t universalNonFiscalPrintoutBeginInternalPrint() {
    return api::universalNonFiscalPrintoutBeginInternalPrint(theMorwick());
}

int32_t universalNonFiscalPrintoutBeginFilePrint() {
    return api::universalNonFiscalPrintoutBeginFilePrint(theMorwick());
}

int32_t pNonFiscalPrintoutLine(int32_t number, const char* text, int32_t addLineFeed) {
    return api::pNonFiscalPrintoutLine(theMorwick(), number, text, addLineFeed);
}

int32_t pAddNonFiscalPrintoutLine(const char* text) {
    return api::pAddNonFiscalPrintoutLine(theMorwick(), text);
}

int32_t addNonFiscalPrintoutLineSTX(const char* first, const char* second, uint32_t layout, uint32_t flag,
                                    int32_t firstStyle, int32_t secondStyle) {
    return api::addNonFiscalPrintoutLineSTX(theMorwick(), first, second, layout, flag, firstStyle, secondStyle);
}

int32_t NonFiscalPrintoutEnd() {
    return api::NonFiscalPrintoutEnd(theMorwick());
}

int32_t pControlPrintout(int32_t operation, const char* name, int32_t taxRate) {
    return api::pControlPrintout(theMorwick(), operation, name, taxRate);
}
