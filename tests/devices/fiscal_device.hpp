// A whole cash register or printer: it says what model it is and reports its state, on both protocols.
#pragma once

#include <array>
#include <optional>

#include "devices/stx_device.hpp"

namespace sim {

/// A healthy, idle device until a test changes its members. Models go by the driver's model codes.
class FiscalDevice : public StxDevice {
public:
    FiscalDevice();

    /// Models 15 to 45, as they identify themselves in text frames.
    void becomeStxModel(int model);
    /// A model as it identifies itself in the byte protocol, 46 being an unknown one. Up to model 14 it stays silent
    /// when it is probed with a text frame. Without a version it takes the lowest that the model can have.
    void becomeEscModel(int model, std::optional<int> version = std::nullopt);

    /// Forgets the requests of both protocols and the stray bytes.
    void clearRecords();

    /// By the group's number, 1 to 6.
    std::array<uint32_t, 7> statusGroups{};

    // The answers to byte commands 155, 148, 149 and 150.
    int fiscalStatus = 0x03;
    int deviceStatus = 0;
    int printerStatus = 0;
    int serviceStatus = 0;

    /// "CP852", "CP1250" or "MAZOVIA". Models up to 7 cannot say, and count as code page 852.
    std::string codePage = "CP1250";
    int lineWidth = 56;

private:
    void teachStatus();
    void teachCodePage();
};

}  // namespace sim
