// Entry points: the fiscal and the protected memory, with addresses as texts or as numbers. The data and information
// forms turn a null pointer away as a bad value, before any body runs.

#include <charconv>

#include "api/core/memory_readout.hpp"
#include "api/exports/forms.hpp"
#include "api/facade/body.hpp"
#include "runtime/text.hpp"

using morw::theMorwick;
namespace api = morw::api;

namespace {

constexpr int hexadecimal = 16;

/// Room for the sixteen digits of the highest address, and a terminating zero.
using AddressText = std::array<char, 17>;

std::string addressText(uint64_t address) {
    AddressText text{};
    std::to_chars(text.data(), &text.back(), address, hexadecimal);
    return morw::alg::toUpper(text.data());
}

/// The digits at the start of the text; 0 when there are none.
uint64_t addressNumber(const AddressText& text) {
    uint64_t address = 0;
    std::from_chars(text.data(), &text.back(), address, hexadecimal);
    return address;
}

int32_t withTextAddresses(auto body, auto*... pointers) {
    return api::checkNullArguments(pointers...) ? MORWICK_E_BAD_VALUE : body(theMorwick(), pointers...);
}

int32_t dataAtNumber(auto body, const uint64_t* address, char* data) {
    return address == nullptr ? MORWICK_E_BAD_VALUE : withTextAddresses(body, addressText(*address).c_str(), data);
}

int32_t informationAsNumbers(auto body, uint64_t* address1, uint64_t* address2, uint64_t* address3,
                             int32_t* memoryProtected) {
    if (api::checkNullArguments(address1, address2, address3, memoryProtected)) {
        return MORWICK_E_BAD_VALUE;
    }
    std::array<AddressText, 3> texts{};
    const int32_t code = body(theMorwick(), texts[0].data(), texts[1].data(), texts[2].data(), memoryProtected);
    morw::writeHostValue(address1, addressNumber(texts[0]));
    morw::writeHostValue(address2, addressNumber(texts[1]));
    morw::writeHostValue(address3, addressNumber(texts[2]));
    return code;
}

}  // namespace

int32_t ReadFiscalMemoryData(const char* address, char* data) {
    return withTextAddresses(api::ReadFiscalMemoryData, address, data);
}

int32_t ReadFiscalMemoryDataI(const uint64_t* address, char* data) {
    return dataAtNumber(api::ReadFiscalMemoryData, address, data);
}

int32_t ReadFiscalMemoryInformation(char* address1, char* address2, char* address3, int32_t* memoryProtected) {
    return withTextAddresses(api::ReadFiscalMemoryInformation, address1, address2, address3, memoryProtected);
}

int32_t ReadFiscalMemoryInformationI(uint64_t* address1, uint64_t* address2, uint64_t* address3,
                                     int32_t* memoryProtected) {
    return informationAsNumbers(api::ReadFiscalMemoryInformation, address1, address2, address3, memoryProtected);
}

int32_t ReadProtectedMemoryData(const char* address, char* data) {
    return withTextAddresses(api::ReadProtectedMemoryData, address, data);
}

int32_t ReadProtectedMemoryDataI(const uint64_t* address, char* data) {
    return dataAtNumber(api::ReadProtectedMemoryData, address, data);
}

int32_t ReadProtectedMemoryInformation(char* address1, char* address2, char* address3, int32_t* memoryProtected) {
    return withTextAddresses(api::ReadProtectedMemoryInformation, address1, address2, address3, memoryProtected);
}

int32_t ReadProtectedMemoryInformationI(uint64_t* address1, uint64_t* address2, uint64_t* address3,
                                        int32_t* memoryProtected) {
    return informationAsNumbers(api::ReadProtectedMemoryInformation, address1, address2, address3, memoryProtected);
}

int32_t ReadFiscalMemoryDateTimeModification(char* dateTime) {
    return api::ReadFiscalMemoryDateTimeModification(theMorwick(), dateTime);
}
