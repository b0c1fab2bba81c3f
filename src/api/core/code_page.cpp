/*
 * Finds the device's code page by the protocol in use and translates the device's name for it into
 * the library's number. Text frames ask for the name in one exchange; byte commands combine a
 * status flag with a named parameter, each only on models that have it. The same reading serves
 * the connection while it is being made and the host's later calls.
 */
#include "api/core/code_page.hpp"

#include <algorithm>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/text_command.hpp"
#include "api/core/connection.hpp"

namespace morw::api {
namespace {

using namespace legacy::codePage;

/// How each protocol names a code page.
struct CodePageName {
    int32_t codePage;
    std::string_view inTextFrame;
    std::string_view asParameter;
};

constexpr CodePageName codePages[] = {{cp852, "CP852", "16"}, {cp1250, "CP1250", "17"}, {mazovia, "MAZOVIA", "19"}};

constexpr uint8_t cp1250Flag = 0x08;
constexpr uint8_t readByName = 2;
constexpr size_t parameterNameWidth = 40;

int32_t askByTextFrame(Morwick& facade) {
    const Answer answer = TextCommand(stxCommandNames::readHeader, {field('w')}).exchange(facade, OnFailure::Record);
    // A failed exchange is recorded, but a missing or unknown name in an accepted answer is only
    // stored.
    const Answer name = answer.unrecorded()['w']['A'];
    const auto* const found = std::ranges::find(codePages, name.text(), &CodePageName::inTextFrame);
    name.require(found != std::end(codePages));
    return found->codePage;
}

void askByByteCommands(int32_t* codePage) {
    // This first value stands unless the parameter below gives a known one: "17" changes it to
    // cp1250, a value outside the table leaves it.
    writeHostValue(codePage,
                   deviceIs(models::reportCodePageFlag) && run(esc::codePageFlag).has(cp1250Flag) ? cp1250 : cp852);
    if (deviceIs(models::haveCodePageParameter)) {
        const EscAnswer value =
            run(esc::readParameter, EscRequest().u8(readByName).bytes("code_page", parameterNameWidth));
        const auto* const found = std::ranges::find(codePages, value.bytes(1, 2), &CodePageName::asParameter);
        if (found != std::end(codePages)) {
            writeHostValue(codePage, found->codePage);
        }
    }
}

}  // namespace

int32_t readCodePage(Morwick& facade, int32_t* codePage, bool connectFirst) {
    return runGuarded(facade, Gate::None, Ladder::Detailed, [&] {
        facade.clearErrorByMode(Gate::Clear);
        requirePointers(codePage);
        // While a connection is being made it does not yet count as initialized, so connecting
        // here would start the whole connection again from within itself.
        if (connectFirst) {
            connectIfNeeded(facade);
            requireNoReceipt();
        }
        if (requestRoad() != Road::ByteCommands) {
            writeHostValue(codePage, askByTextFrame(facade));
        } else {
            askByByteCommands(codePage);
        }
    });
}

int32_t readCodePageConnected(Morwick& facade, int32_t* codePage) {
    return static_cast<int32_t>(facade.setError(readCodePage(facade, codePage, true)));
}

int32_t IsCodePage1250(Morwick& facade, int32_t* codePage) {
    return runBody(facade, "int32_t IsCodePage1250(morw::Morwick&, int32_t*)", Gate::None,
                   [&] { return readCodePageConnected(facade, codePage); });
}

}  // namespace morw::api
