/*
 * Calls the exports where they have little to work with: before qrel_init, with null or overlong
 * arguments, after a second qrel_init and with a silent printer. The fixture is the bare
 * DriverTest, so there is no device object until a test calls connect(). The last test follows the
 * self test through to the bytes it displays and prints.
 */
#include <chrono>

#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

using namespace std::chrono_literals;
using Exports = DriverTest;

TEST_F(Exports, DoLittleBeforeInit) {
    DriverVersion driver;
    EXPECT_EQ(qrel_drv_version(&driver), 0);
    EXPECT_STREQ(driver.name, "QUOREL DLL");
    EXPECT_EQ(driver.version, 65986);
    EXPECT_STREQ(driver.text, "QUOREL DLL 1.450");
    EXPECT_EQ(bytesOf(lastStatus()), std::string(304, '\0'));

    // Filled beforehand, so that the empty texts below prove that the export cleared both fields
    // although it had no printer to ask.
    PrinterVersion version{"old", "old"};
    EXPECT_EQ(qrel_prn_version(reinterpret_cast<char*>(&version)), 1);
    EXPECT_STREQ(version.name, "");
    EXPECT_STREQ(version.version, "");

    // A server is listening, so the refused connection comes from the absent qrel_init and not
    // from an absent printer.
    server.emplace(printer, sim::Link::Tcp);
    EXPECT_EQ(qrel_open_tcpip(sim::Server::address, server->tcpPort()), 0);
    EXPECT_EQ(qrel_open_serial("COM1", 9600, 0), 0);
    EXPECT_EQ(qrel_enable_log(""), 0);
    EXPECT_EQ(qrel_disable_log(), 0);
    EXPECT_EQ(qrel_log_msg("text"), 0);
    EXPECT_EQ(qrel_close(), 0);
    EXPECT_EQ(run(QREL_NO_COMMAND), -1);
    EXPECT_EQ(qrel_auto_test(), 0);
    EXPECT_EQ(clock->skipped(), 0ms);
}

TEST_F(Exports, RefuseBadArgumentsAndKeepTheConnection) {
    connect();
    EXPECT_EQ(qrel_drv_version(nullptr), 0);
    EXPECT_EQ(qrel_prn_version(nullptr), 1);
    EXPECT_EQ(qrel_get_last_error(nullptr), 0);
    EXPECT_EQ(qrel_enable_log(nullptr), 0);
    EXPECT_EQ(qrel_enable_log(std::string(256, 'x').c_str()), 0);
    EXPECT_EQ(qrel_log_msg(nullptr), 0);
    EXPECT_EQ(qrel_open_serial(nullptr, 9600, 0), 0);
    EXPECT_EQ(qrel_open_serial_ex(nullptr), 0);
    EXPECT_EQ(qrel_open_tcpip(nullptr, 1), 0);
    EXPECT_EQ(qrel_open_tcpip_ex(nullptr), 0);
    // The status check travels over the connection made at the start, which shows that none of the
    // refused calls closed it.
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), 0);
}

TEST_F(Exports, InitStartsAfresh) {
    connect();
    run(QREL_TEXTS_ARE_UTF8);
    EXPECT_EQ(qrel_init(7), 1);
    // The new device object has no connection, so a plain command fails until the port is opened
    // again.
    EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
    EXPECT_EQ(qrel_close(), 1);

    // The printer serves one connection at a time, so it hears this one only because the first was closed.
    ASSERT_EQ(qrel_open_tcpip(sim::Server::address, server->tcpPort()), 1);
    // The UTF-8 setting is gone as well: the two bytes of the letter arrive unchanged, where UTF-8
    // mode would have sent the single byte 0x92.
    EXPECT_EQ(run(QREL_SEND_TEXT, Code41Record{"ł"}), 0);
    EXPECT_EQ(sent(), frame("100;1$z\xC5\x82\r"));
}

TEST_F(Exports, PrinterVersionIsEmptyWhenThePrinterIsSilent) {
    connect();
    PrinterVersion version;
    EXPECT_EQ(qrel_prn_version(reinterpret_cast<char*>(&version)), 1);
    EXPECT_STREQ(version.name, "SIM-100");
    EXPECT_STREQ(version.version, "01.02");

    // The record still holds the answer of the first call, so stale texts would show here if the
    // export left them alone.
    printer.ignore("#v");
    EXPECT_EQ(qrel_prn_version(reinterpret_cast<char*>(&version)), 1);
    EXPECT_STREQ(version.name, "");
    EXPECT_STREQ(version.version, "");
}

TEST_F(Exports, SelfTestShowsAndPrintsWhatThePrinterTold) {
    connect();
    printer.answer("$i", frame("$I" + std::string(99, 'p') + '\r'));
    EXPECT_EQ(qrel_auto_test(), 0);

    const auto line = [](const std::string& text) { return frame("200;0;0;0;0;0;0$w" + text + '\r'); };
    // The 99 letters of the port's name are cut to 44, which with the label of 20 makes a line of
    // 64. The octal \206 is needed because a hexadecimal escape would take the following d as one
    // more digit.
    EXPECT_EQ(sent(), bareFrame("23#s") + bareFrame("50$i") + bareFrame("#v") + bareFrame("210#s") +
                          bareFrame("2$d\f\r\nWersja sterownika: \r\nQUOREL DLL 1.450\r\n"
                                    "Wersja urz\206dzenia: \r\nSIM-100 01.02\r\n") +
                          bareFrame("3$d") + frame("0;200;0;0;0;$w\r") + line("Wydruk testowy") +
                          line("Wersja sterownika: QUOREL DLL 1.450") +
                          line("Port komunikacyjny: " + std::string(44, 'p')) + line("Nazwa urz\206dzenia: SIM-100") +
                          line("Wersja: 01.02") + line("Numer unikatowy:  SIM0123456789") +
                          line("Pojemno\x9E\x8D PM:  2048") + line("Ilo\x9E\x8D wolnego miejsca w PM:  300") +
                          frame("1;200;0;0$w"));
    EXPECT_THAT(clock->takePauses(), testing::ElementsAre(4000ms));
}

}  // namespace
}  // namespace quorel
