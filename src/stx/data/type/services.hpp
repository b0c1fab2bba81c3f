// The communication interfaces of an online device and the parameters of the services that run on them.
// These types only carry values: the reader of the device's answer checks them, and makes the objects directly.
#pragma once

#include <array>

#include "stx/data/type/symbol.hpp"

namespace morw::stx::data::type {

struct Interface final : Type {
    using ptr = std::shared_ptr<const Interface>;

    explicit Interface(int32_t first, std::optional<int32_t> second = std::nullopt)
        : number(first), secondNumber(second) {}

    int32_t number;
    std::optional<int32_t> secondNumber;
};

struct MonitoringServiceParameters final : Type {
    using ptr = std::shared_ptr<const MonitoringServiceParameters>;
    using Affix = std::array<char, 4>;

    MonitoringServiceParameters(uint32_t filter, Affix before, Affix after, uint32_t page)
        : servicePrintoutFilter(filter), prefix(before), suffix(after), codePage(page) {}

    uint32_t servicePrintoutFilter;
    Affix prefix;
    Affix suffix;
    /// A value of `codePageNames`, or `unknownName`: the reader of an answer takes a code page of any name.
    uint32_t codePage;
};

struct NonSocketServiceParameters final : Type {
    using ptr = std::shared_ptr<const NonSocketServiceParameters>;

    explicit NonSocketServiceParameters(uint32_t printerProtocol) : protocol(printerProtocol) {}

    /// A value of `protocolNames`.
    uint32_t protocol;
};

/// What the two services that use a TCP port have in common.
struct TcpServiceParameters : Type {
    TcpServiceParameters(uint16_t port, std::string text, const BitType& first, const BitType& second)
        : serviceTcpPort(port), serviceText(std::move(text)), flagD(first), flagE(second) {}

    uint16_t serviceTcpPort;
    std::string serviceText;
    BitType flagD;
    BitType flagE;
};

struct SocketServiceParameters final : TcpServiceParameters {
    using ptr = std::shared_ptr<const SocketServiceParameters>;

    SocketServiceParameters(uint32_t printerProtocol, const TcpServiceParameters& tcp)
        : TcpServiceParameters(tcp), protocol(printerProtocol) {}

    /// A value of `protocolNames`.
    uint32_t protocol;
};

struct TunnelingServiceParameters final : TcpServiceParameters {
    using ptr = std::shared_ptr<const TunnelingServiceParameters>;

    explicit TunnelingServiceParameters(const TcpServiceParameters& tcp) : TcpServiceParameters(tcp) {}
};

/// The parameter sets of one service, each of them optional.
class ServiceParameters final : public Type {
public:
    using ptr = std::shared_ptr<const ServiceParameters>;

    ServiceParameters(std::optional<MonitoringServiceParameters> monitoring,
                      std::optional<NonSocketServiceParameters> nonSocket,
                      std::optional<SocketServiceParameters> socket,
                      std::optional<TunnelingServiceParameters> tunneling);

    /// A holder with no set.
    static ptr create();
    static ptr create(std::nullopt_t none);
    /// A holder with a copy of this set and no other.
    static ptr create(const MonitoringServiceParameters& set);
    static ptr create(const NonSocketServiceParameters& set);
    static ptr create(const SocketServiceParameters& set);
    static ptr create(const TunnelingServiceParameters& set);

    const std::optional<MonitoringServiceParameters>& monitoring() const { return monitoring_; }
    const std::optional<NonSocketServiceParameters>& nonSocket() const { return nonSocket_; }
    const std::optional<SocketServiceParameters>& socket() const { return socket_; }
    const std::optional<TunnelingServiceParameters>& tunneling() const { return tunneling_; }

private:
    std::optional<MonitoringServiceParameters> monitoring_;
    std::optional<NonSocketServiceParameters> nonSocket_;
    std::optional<SocketServiceParameters> socket_;
    std::optional<TunnelingServiceParameters> tunneling_;
};

}  // namespace morw::stx::data::type
