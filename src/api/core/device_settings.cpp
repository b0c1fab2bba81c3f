#include "api/core/device_settings.hpp"

#include <algorithm>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/settings.hpp"
#include "api/core/connection.hpp"
#include "legacy/engine/number_text.hpp"

namespace morw::api {
namespace {

void requireTillUpTo(int32_t till, int32_t highest) {
    if (till < 0 || till > highest) {
        refuse(MORWICK_E_BAD_VALUE);
    }
}

void writeLongCashierCode(int32_t till, std::string cashier) {
    constexpr size_t tillWidth = 3;
    constexpr size_t cashierWidth = 21;
    requireTillUpTo(till, 999);
    // An ESC would end the sequence.
    std::ranges::replace_if(
        cashier, [](unsigned char character) { return character < ' '; }, ' ');
    sendSequence(EscRequest().u8('J').bytes(std::to_string(till), tillWidth).padded(cashier, cashierWidth).written());
    checkRecorded(acknowledgementResult(receiveAnswer(1).u8(1)));
}

void writeShortCashierCode(int32_t till, std::string_view cashier) {
    constexpr size_t width = 2;
    requireTillUpTo(till, 99);
    run(esc::cashierCode, EscRequest().bytes(legacy::SignedToDecimalText(till, width)).padded(cashier, width));
}

}  // namespace

int32_t OpenDrawer(Morwick& facade, int32_t drawerNumber) {
    return runBody(facade, "int32_t OpenDrawer(morw::Morwick&, int32_t)", Gate::Pass, [&] {
        displayDebugInformation(facade, "Sent to function OpenDrawer:\n1.DrawerNumber: %d\n", drawerNumber);
        connectIfNeeded(facade);
        if (usesStx()) {
            return openDrawerSTX(facade);
        }
        require(drawerNumber >= 1 && drawerNumber <= std::ssize(esc::openDrawer), MORWICK_E_DRAWER_NUMBER);
        check(tryRun(esc::openDrawer[drawerNumber - 1]).code);
    });
}

int32_t pWriteECRCashierCode(Morwick& facade, int32_t ecrCode, const char* cashierCode) {
    return runBody(facade, "int32_t pWriteECRCashierCode(morw::Morwick&, int32_t, const char*)", Gate::Clear, [&] {
        requirePointers(cashierCode);
        displayDebugInformation(facade, "Sent to function pWriteECRCashierCode:\n1.ECRCode: %d\n2.CashierCode: %s\n",
                                ecrCode, cashierCode);
        connectIfNeeded(facade);
        requireNoReceipt();
        if (usesStx()) {
            writeCashierCodeSTX(facade, ecrCode, cashierCode);
        } else if (deviceIs(models::takeLongCashierCode)) {
            writeLongCashierCode(ecrCode, cashierCode);
        } else {
            writeShortCashierCode(ecrCode, cashierCode);
        }
    });
}

int32_t WriteLineFeed(Morwick& facade, int32_t lineFeeds) {
    return runBody(facade, "int32_t WriteLineFeed(morw::Morwick&, int32_t)", Gate::Clear, [&] {
        displayDebugInformation(facade, "Sent to function WriteLineFeed:\n1.LineFeeds: %d\n", lineFeeds);
        connectIfNeeded(facade);
        requireNoReceipt();
        return tryRun(esc::lineFeed, EscRequest().u8(lineFeeds)).code;
    });
}

int32_t ReadConfigBytes(Morwick& facade, int32_t group, int32_t* byte1, int32_t* byte2, int32_t* byte3) {
    constexpr std::string_view signature =
        "int32_t ReadConfigBytes(morw::Morwick&, int32_t, int32_t*, int32_t*, int32_t*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(byte1, byte2, byte3);
        connectIfNeeded(facade);
        const EscAnswer answer = run(esc::readConfigBytes, EscRequest().u8(group));
        *byte1 = answer.u8(1);
        *byte2 = answer.u8(2);
        *byte3 = answer.u8(3);
    });
}

int32_t WriteConfigBytes(Morwick& facade, int32_t byte1, int32_t byte2, int32_t byte3, int32_t byte4) {
    constexpr std::string_view signature =
        "int32_t WriteConfigBytes(morw::Morwick&, int32_t, int32_t, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        connectIfNeeded(facade);
        run(esc::writeConfigBytes, EscRequest().u8(byte1).u8(byte2).u8(byte3).u8(byte4));
    });
}

}  // namespace morw::api
