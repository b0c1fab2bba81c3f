// Entry points: the connection and its link.

#include "api/core/connection.hpp"
#include "api/core/raw_port.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t CommunicationInit(int32_t portNo, int32_t baudRate, int32_t timeout) {
    return api::CommunicationInit(theMorwick(), portNo, baudRate, timeout);
}

int32_t CommunicationInit2(const char* address, int32_t port, int32_t timeout) {
    return api::CommunicationInit2(theMorwick(), address, port, timeout);
}

int32_t CommunicationEnd() {
    return api::CommunicationEnd(theMorwick());
}

int32_t forceProtocol(int32_t protocol) {
    return api::forceProtocol(theMorwick(), protocol);
}

int32_t OptimizeTransmission() {
    return api::OptimizeTransmission(theMorwick());
}

int32_t OpenPort(int32_t port, int32_t baudRate, int32_t writeTimeout, int32_t readTimeout) {
    return api::OpenPort(theMorwick(), port, baudRate, writeTimeout, readTimeout);
}

int32_t ClosePort() {
    return api::ClosePort(theMorwick());
}

int32_t RSSequence(int32_t controlCode, int32_t receiveCount, int32_t sendCount, unsigned char* received,
                   const unsigned char* toSend) {
    return api::RSSequence(theMorwick(), controlCode, receiveCount, sendCount, received, toSend);
}

int32_t RSSequence2(int32_t controlCode, int32_t receiveCount1, int32_t sendCount, int32_t receiveCount2,
                    unsigned char* received, const unsigned char* toSend) {
    return api::RSSequence2(theMorwick(), controlCode, receiveCount1, sendCount, receiveCount2, received, toSend);
}
