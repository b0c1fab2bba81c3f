// The library with a device that adds up its receipts.
#pragma once

#include "api/api_fixture.hpp"
#include "devices/cash_register.hpp"

namespace test {

class SalesTest : public ApiTest {
protected:
    ~SalesTest() override { server.reset(); }

    // Each connects to that model, begins a receipt and clears the device's records.
    void openStx(int model) {
        connectStx(model);
        begin();
    }
    /// Over a serial line the driver asks after each item whether the device took it; over TCP it does not.
    void openEsc(int model, std::optional<int> version = std::nullopt, sim::Link link = sim::Link::Tcp) {
        sales.wideRateTotals = model == 8 || model >= 15;
        connectEsc(model, version, link);
        begin();
    }

    /// Sells one piece.
    static int32_t sell(int32_t price, int32_t rate = 1, const std::string& name = "Chleb razowy") {
        return pReceiptItemEx(1, name.c_str(), rate, 0, 1, 0, "szt.", price);
    }

    /// Forgets what the device has received.
    void skipRecords() {
        server->settle();
        device.clearRecords();
    }

    sim::CashRegister sales{device};

private:
    void begin() {
        sales.ledger.cancel();
        ASSERT_EQ(ReceiptBegin(), MORWICK_OK);
        skipRecords();
    }
};

/// Four bytes, the low one first.
inline std::string le32(uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

inline std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace test
