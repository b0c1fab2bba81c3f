#include "legacy/engine/network_adapter.hpp"

#include <algorithm>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/engine/tcp_link.hpp"

namespace morw::legacy {
namespace {

constexpr int32_t adapterPort = 65535;

struct ChannelCommands {
    std::string_view pair;
    std::string_view member;
};
constexpr ChannelCommands channels[] = {{"PS00", "PS11"}, {"PS00", "PS10"}, {"PS01", "PS11"}, {"PS01", "PS10"}};

/// The adapter knows a rate by its position here.
constexpr int32_t baudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 150, 300, 600, 28800};

bool confirmed(bool succeeded) {
    if (!succeeded) {
        storeFirstError(MORWICK_E_SOCKET);
    }
    return succeeded;
}

bool sendCommand(std::string_view text) {
    return text.empty() || confirmed(TcpSend(text) && TcpReceiveByte() == 'A');
}

bool sendChannel(uint8_t channel) {
    return channel >= 1 && channel <= std::size(channels) &&
           AdapterCommand(channels[channel - 1].pair, channels[channel - 1].member);
}

}  // namespace

bool AdapterCommand(std::string_view first, std::string_view second, std::string_view third) {
    return sendCommand(first) && sendCommand(second) && sendCommand(third);
}

bool runAdapterDialogue(uint8_t channel, int32_t baud, bool selectChannel) {
    if (!AdapterCommand("R", "PS11", "PS31") || (selectChannel && !sendChannel(channel))) {
        return false;
    }
    const int32_t* rate = std::ranges::find(baudRates, baud);
    return rate == std::end(baudRates) ? selectChannel : AdapterCommand("PBR" + std::to_string(rate - baudRates));
}

bool ConfigureNetworkAdapter(std::string host, uint8_t channel, int32_t baud, bool selectChannel) {
    if (!OpenTcpLink(SocketKind::Udp, host, adapterPort, static_cast<uint32_t>(LegacyWriteTimeoutSec))) {
        return false;
    }
    const bool configured = confirmed(runAdapterDialogue(channel, baud, selectChannel));
    return CloseTcpLink() && configured;
}

bool ConfigureAdapterChannel(uint8_t& channel, bool& addressKnown) {
    addressKnown = !NetworkAdapterAddress.empty();
    if (!addressKnown) {
        return false;
    }
    channel = std::max<uint8_t>(channel, 1);
    return ConfigureNetworkAdapter(NetworkAdapterAddress, channel, 0, true);
}

bool ConfigureAdapterBaud(int32_t baud, bool& addressKnown) {
    addressKnown = !NetworkAdapterAddress.empty();
    return addressKnown && ConfigureNetworkAdapter(NetworkAdapterAddress, 0, baud, false);
}

}  // namespace morw::legacy
