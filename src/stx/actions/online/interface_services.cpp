#include "stx/actions/online/interface_services.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "stx/data/dynamic_limits.hpp"
#include "stx/data/name_tables.hpp"

namespace morw::stx::frame::online {
namespace {

using Services = data::InterfaceServices;
using Monitoring = type::MonitoringServiceParameters;

/// The group that stands for each kind of service, in the order of the kinds.
constexpr std::string_view serviceGroups = "CDEFG";
constexpr DataDesc printerGroup = serviceGroups[Services::Printer];
constexpr DataDesc tunnelingGroup = serviceGroups[Services::Tunneling];
constexpr DataDesc monitoringGroup = serviceGroups[Services::Monitoring];

/// The one interface on which the printer service listens on a TCP port.
constexpr int32_t socketInterface = 1;
constexpr int32_t lowestPort = 1;
constexpr int32_t highestPort = 65534;

void require(bool condition, const std::string& failure) {
    if (!condition) {
        throw std::runtime_error(failure);
    }
}

/// The first service group that is present decides.
int32_t readKind(DataParser& reader, const std::string& command) {
    const auto group = std::ranges::find_if(serviceGroups, [&](DataDesc key) { return reader.hasGroup(key); });
    require(group != serviceGroups.end(), "Invalid " + command + " frame format");
    return static_cast<int32_t>(group - serviceGroups.begin());
}

type::TcpServiceParameters readTcp(DataParser& reader, DataDesc group) {
    const int32_t port = reader.recordInt(group, 'B');
    require(port >= lowestPort && port <= highestPort, "Invalid service_TCP_port number received by YiR");
    const std::string text = reader.recordString(group, 'C');
    const auto flagD = type::BitType::create(reader.recordByte(group, 'D'));
    const auto flagE = type::BitType::create(reader.recordByte(group, 'E'));
    return {static_cast<uint16_t>(port), text, *flagD, *flagE};
}

type::ServiceParameters::ptr readPrinter(DataParser& reader, int32_t interfaceNo) {
    const int32_t protocol = data::protocolFromName(reader.recordString(printerGroup, 'A'));
    require(protocol != data::unknownName, "Invalid protocol name received by YiR");
    if (interfaceNo == socketInterface) {
        return type::ServiceParameters::create(type::SocketServiceParameters(protocol, readTcp(reader, printerGroup)));
    }
    return type::ServiceParameters::create(type::NonSocketServiceParameters(protocol));
}

Monitoring::Affix readAffix(DataParser& reader, DataDesc record, const std::string& name, size_t length) {
    const std::string text = reader.recordString(monitoringGroup, record);
    require(text.size() >= length, name + " received by YiR too short");
    require(text.size() <= length, name + " received by YiR too long");
    Monitoring::Affix affix{};
    text.copy(affix.data(), affix.size());
    return affix;
}

Monitoring readMonitoring(DataParser& reader) {
    // The bounds are those of the online family, whichever limits are in force.
    const data::OnlineEcrLimits limits(nullptr);
    const auto filter = static_cast<uint32_t>(reader.recordInt(monitoringGroup, 'F'));
    require(filter <= limits.service_printout_filter_max(), "Invalid service_printout_filter received by YiR");
    const auto prefix = readAffix(reader, 'G', "Prefix", limits.service_prefix_len());
    const auto suffix = readAffix(reader, 'H', "Suffix", limits.service_suffix_len());
    return Monitoring(filter, prefix, suffix, data::codePageFromName(reader.recordString(monitoringGroup, 'I')));
}

std::optional<type::ServiceParameters> readParameters(DataParser& reader, int32_t kind, int32_t interfaceNo) {
    switch (kind) {
        case Services::Printer:
            return *readPrinter(reader, interfaceNo);
        case Services::Tunneling:
            return *type::ServiceParameters::create(type::TunnelingServiceParameters(readTcp(reader, tunnelingGroup)));
        case Services::Monitoring:
            return *type::ServiceParameters::create(readMonitoring(reader));
        default:
            return std::nullopt;
    }
}

void writeInterface(DataBuilder& writer, const type::Interface& interface) {
    writer.group('A', interface.number);
    if (interface.secondNumber) {
        writer.group('B', *interface.secondNumber);
    }
}

void writeTcp(DataBuilder& writer, DataDesc group, const type::TcpServiceParameters& tcp) {
    writer.record(group, 'B', tcp.serviceTcpPort);
    writer.record(group, 'C', tcp.serviceText);
    writer.record(group, 'D', tcp.flagD.toChar(type::BitType::Digit));
    writer.record(group, 'E', tcp.flagE.toChar(type::BitType::Digit));
}

void writePrinter(DataBuilder& writer, const type::ServiceParameters& sets) {
    if (sets.nonSocket()) {
        writer.record(printerGroup, 'A', data::protocolName(sets.nonSocket()->protocol));
        return;
    }
    require(sets.socket().has_value(), "NonSocketServiceParameters or SocketServiceParameters should have value");
    writer.record(printerGroup, 'A', data::protocolName(sets.socket()->protocol));
    writeTcp(writer, printerGroup, *sets.socket());
}

void writeMonitoring(DataBuilder& writer, const Monitoring& set) {
    writer.record(monitoringGroup, 'F', set.servicePrintoutFilter);
    writer.record(monitoringGroup, 'G', std::string(set.prefix.begin(), set.prefix.end()));
    writer.record(monitoringGroup, 'H', std::string(set.suffix.begin(), set.suffix.end()));
    writer.record(monitoringGroup, 'I', data::codePageName(set.codePage));
}

}  // namespace

void YiR_Builder::build(const Request& interface) {
    writeInterface(writer(), *interface);
}

auto YkR_Parser::parse() -> DataInCPtr {
    const int32_t number = reader().groupInt('A');
    const int32_t secondNumber = reader().hasGroup('B') ? reader().groupInt('B') : 1;
    const int32_t kind = readKind(reader(), "YkR");
    return Services::create(std::make_shared<type::Interface>(number, secondNumber), kind, std::nullopt);
}

auto YiR_Parser::parse() -> DataInCPtr {
    const int32_t number = reader().groupInt('A');
    const int32_t secondNumber = reader().groupInt('B');
    const int32_t kind = readKind(reader(), "YiR");
    return Services::create(std::make_shared<type::Interface>(number, secondNumber), kind,
                            readParameters(reader(), kind, number));
}

void YiW_Builder::build(const Request& services) {
    writeInterface(writer(), *services->interface());
    const type::ServiceParameters sets = services->serviceParameters().value_or(*type::ServiceParameters::create());
    switch (services->serviceKind()) {
        case Services::Printer:
            writePrinter(writer(), sets);
            break;
        case Services::WithoutParameters:
            writer().group(serviceGroups[Services::WithoutParameters]);
            break;
        case Services::Tunneling:
            require(sets.tunneling().has_value(), "TunnelingServiceParameters should have value");
            writeTcp(writer(), tunnelingGroup, *sets.tunneling());
            break;
        case Services::Monitoring:
            require(sets.monitoring().has_value(), "MonitoringServiceParameters should have value");
            writeMonitoring(writer(), *sets.monitoring());
            break;
        default:
            writer().group(serviceGroups[Services::None]);
            break;
    }
}

}  // namespace morw::stx::frame::online
