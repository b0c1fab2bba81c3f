#include "api/core/displays.hpp"

#include "api/facade/body.hpp"
#include "stx/actions/action_environment.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

constexpr size_t configurationTextCapacity = 4097;

}  // namespace

int32_t CheckDisplayPresent(Morwick& facade, int32_t displayNo) {
    return runBody(facade, "int CheckDisplayPresent(morw::Morwick&, int)", Gate::Refuse, Ladder::Translating,
                   [&] { facade.ecr()->LCD(stx::req::CheckDisplayPresent::create(displayNo)); });
}

int32_t DeleteDisplay(Morwick& facade, int32_t displayNo) {
    return runBody(facade, "int DeleteDisplay(morw::Morwick&, int)", Gate::Refuse,
                   [&] { facade.ecr()->YDD(stx::req::DeleteDisplay::create(displayNo)); });
}

int32_t DisplayTestString(Morwick& facade, int32_t displayNo, const char* text) {
    return runBody(facade, "int DisplayTestString(morw::Morwick&, int, const char*)", Gate::Clear,
                   [&] { facade.ecr()->YDT(stx::req::DisplayTest::create(displayNo, ownedText(text), "")); });
}

int32_t DisplayTestQRCode(Morwick& facade, int32_t displayNo, const char* code) {
    return runBody(facade, "int DisplayTestQRCode(morw::Morwick&, int, const char*)", Gate::Clear,
                   [&] { facade.ecr()->YDT(stx::req::DisplayTest::create(displayNo, "", ownedText(code))); });
}

int32_t GetDisplayConfiguration(Morwick& facade, int32_t displayNo, char* type, char* version, char* ipAddress,
                                int32_t* port) {
    constexpr std::string_view signature =
        "int GetDisplayConfiguration(morw::Morwick&, int, char*, char*, char*, int*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(type, version, ipAddress, port);
        const auto display = facade.ecr()->YDR(stx::req::GetDisplayConfiguration::create(displayNo));
        HostBuffer(type, configurationTextCapacity).writeText(display->type()->value());
        HostBuffer(version, configurationTextCapacity).writeText(display->ver()->value());
        HostBuffer(ipAddress, configurationTextCapacity).writeText(display->ipAddr()->value());
        writeHostValue(port, display->ipPort()->value());
    });
}

int32_t SetDisplayConfiguration(Morwick& facade, int32_t displayNo, const char* type, const char* version,
                                const char* ipAddress, int32_t port) {
    constexpr std::string_view signature =
        "int SetDisplayConfiguration(morw::Morwick&, int, const char*, const char*, const char*, int)";
    return runBody(facade, signature, Gate::Clear, [&] {
        facade.ecr()->YDW(stx::entity::DisplayConfig::create(displayNo, ownedText(type), ownedText(version),
                                                             ownedText(ipAddress), port));
    });
}

int32_t SendAddDispData(Morwick& facade, const char* text) {
    return runBody(facade, "int SendAddDispData(morw::Morwick&, const char*)", Gate::None, [&] {
        require(document.receiptOpen, MORWICK_E_NO_RECEIPT);
        facade.handlePendingError(Gate::Refuse);
        facade.ecr()->LDD(stx::req::AddDispData::create(ownedText(text)));
    });
}

int32_t GetDisplayNo(Morwick& facade, int32_t* displayNo) {
    return runBody(facade, "int GetDisplayNo(morw::Morwick&, int*)", Gate::Clear, [&] {
        requirePointers(displayNo);
        writeHostValue(displayNo, facade.actionEnvironment()->receiptParams().displayNo().value_or(0));
    });
}

int32_t SetDisplayNo(Morwick& facade, int32_t displayNo, int32_t /*mode*/) {
    return runBody(facade, "int SetDisplayNo(morw::Morwick&, int, int)", Gate::Refuse,
                   [&] { facade.setDisplayNo(env::ConfigKey::displayNo, displayNo); });
}

}  // namespace morw::api
