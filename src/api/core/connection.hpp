// Starting and ending a connection.
#pragma once

#include <cstdint>

#include "api/facade/body.hpp"

namespace morw::api {

/// Opens the link with the stored settings, finds the protocol and the model, cancels a receipt left open and reads the
/// code page. With `reopenLinkOnly` set it only opens the link again. The result code is stored and returned; a
/// failure after the link was opened ends the connection.
int32_t communicationInitInternal(Morwick& facade, int32_t port);

/// The automatic connection of a body; its failure is recorded and ends the call.
void connectIfNeeded(Morwick& facade);

/// The same for a body that cannot run while a receipt is open.
inline void connectOutsideReceipt(Morwick& facade) {
    connectIfNeeded(facade);
    requireNoReceipt();
}

int32_t CommunicationInit(Morwick& facade, int32_t portNo, int32_t baudRate, int32_t timeout);
int32_t CommunicationInit2(Morwick& facade, const char* address, int32_t port, int32_t timeout);
int32_t CommunicationEnd(Morwick& facade);
int32_t OptimizeTransmission(Morwick& facade);
int32_t forceProtocol(Morwick& facade, int32_t protocol);

}  // namespace morw::api
