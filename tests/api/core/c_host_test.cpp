// tests/host/device_report.c: a program in C that reaches the driver through the shared library, as a host does.

#include "api/api_fixture.hpp"
#include "devices/host_program.hpp"

namespace {

class CHost : public test::ApiTest, public testing::WithParamInterface<std::tuple<bool, sim::Link>> {};

INSTANTIATE_TEST_SUITE_P(EitherProtocolAndLink, CHost,
                         testing::Combine(testing::Bool(), testing::Values(sim::Link::Tcp, sim::Link::Serial)));

TEST_P(CHost, ConnectsAndReadsModelCodePageStatusAndErrorText) {
    const auto [stx, link] = GetParam();
    // A device of the byte protocol that is not known by its type: it refuses the text-frame probe at once.
    stx ? device.becomeStxModel(30) : device.becomeEscModel(46);
    device.codePage = "MAZOVIA";
    device.fiscalStatus = 0xF3;
    device.deviceStatus = 0x15;
    device.printerStatus = 0x80;
    device.serviceStatus = 0x34;
    device.answer("YLE", "T105");
    device.answer("YER", "UBrak papieru");
    server.emplace(device, link);

    const std::filesystem::path report = home / "report.txt";
    ASSERT_TRUE(sim::runHostProgram(EXAMPLE_PROGRAM, *server, report));
    std::string printed = test::readFile(report);
    std::erase(printed, '\r');  // what Windows puts before each line feed of a text stream
    const std::string identity = stx ? "model 0 30 1\n" : "model 0 46 0\n";
    // An STX device describes its own error; for any other the text is the driver's.
    const std::string errorText =
        stx ? "error text 0 Brak papieru\n" : "error text 254 " + std::string("Błąd protokołu TavexSTX.\n"_cp1250);
    EXPECT_EQ(printed, "connect 0\n" + identity + "code page 0 2\nstatus 0 F3 15 80 34\n" + errorText);
}

}  // namespace
