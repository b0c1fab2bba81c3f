// The dialogue, over UDP, that selects the channel and the baud rate of a network-to-serial adapter.
// It uses the socket of the TCP link. A failure leaves its code in `LegacyErrorByte`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morw::legacy {

/// The adapter's host; empty while none is known.
inline std::string NetworkAdapterAddress;

/// Sends each text that is not empty over the open socket, and waits for the adapter's 'A' to each.
bool AdapterCommand(std::string_view first, std::string_view second = {}, std::string_view third = {});

/// Resets the adapter, selects `channel` (1 to 4) when asked to, and sets `baud` when the adapter knows that rate.
/// Fails when there is neither to set.
bool runAdapterDialogue(uint8_t channel, int32_t baud, bool selectChannel);

/// `runAdapterDialogue` on a socket that is opened for it.
bool ConfigureNetworkAdapter(std::string host, uint8_t channel, int32_t baud, bool selectChannel);

// Both fail at once, with `addressKnown` false, while `NetworkAdapterAddress` is empty. Channel 0 becomes 1.
bool ConfigureAdapterChannel(uint8_t& channel, bool& addressKnown);
bool ConfigureAdapterBaud(int32_t baud, bool& addressKnown);

}  // namespace morw::legacy
