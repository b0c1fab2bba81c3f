#include "api/api_fixture.hpp"

#include "api/facade/load.hpp"

namespace test {

ApiTest::ApiTest() {
    reload();
}

ApiTest::~ApiTest() {
    closeLinkAndLog();
}

void ApiTest::closeLinkAndLog() {
    morw::reloadDriver(home / "missing");
}

void ApiTest::reload(std::string_view configuration) {
    closeLinkAndLog();
    std::filesystem::remove_all(home / "logs");
    std::filesystem::create_directory(home / "logs");
    configuration_ = configuration;
    writeFile(home / "config.txt", configuration_);
    morw::reloadDriver(home.path());
}

std::string ApiTest::logText() const {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(home / "logs")) {
        text += readFile(entry.path());
    }
    std::erase(text, '\r');
    return text;
}

int32_t ApiTest::connect(sim::Link link) {
    server.emplace(device, link);
    return reconnect();
}

int32_t ApiTest::reconnect() {
    return connectTo(*server);
}

int32_t ApiTest::connectTo(const sim::Server& line) {
    return line.link() == sim::Link::Tcp ? CommunicationInit2(sim::Server::address, line.tcpPort(), 5)
                                         : CommunicationInit(line.comPort(), 9600, 5);
}

void ApiTest::connectStx(int model, sim::Link link) {
    reload(std::string(configuration_));
    device.becomeStxModel(model);
    connectAs(model, link);
}

void ApiTest::connectEsc(int model, std::optional<int> version, sim::Link link) {
    reload(std::string(configuration_));
    device.becomeEscModel(model, version);
    forceProtocol(1);
    connectAs(model, link);
}

void ApiTest::connectAs(int model, sim::Link link) {
    ASSERT_EQ(connect(link), MORWICK_OK);
    ASSERT_EQ(xDeviceType(), model);
    device.clearRecords();
    clock.takePauses();
}

std::vector<std::string> ApiTest::takeFrames() {
    server->settle();
    return device.takeRequests();
}

std::vector<sim::EscRequest> ApiTest::takeCommands() {
    server->settle();
    return esc.takeRequests();
}

std::vector<int> ApiTest::takeCodes() {
    server->settle();
    return esc.takeCodes();
}

}  // namespace test
