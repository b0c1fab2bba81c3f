// examples/online_receipt.c as a program of its own, which reaches the driver through the shared library.

#include "devices/host_program.hpp"
#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

class OnlineReceiptExample : public DriverTest {
protected:
    bool runExample() {
        server.emplace(printer, sim::Link::Tcp);
        return sim::runHostProgram(EXAMPLE_PROGRAM, *server);
    }
};

TEST_F(OnlineReceiptExample, PrintsAComparedReceipt) {
    EXPECT_TRUE(runExample());
    EXPECT_EQ(printer.receiptTotal(), 1497);
    EXPECT_EQ(mnemonics(), "$r #s $h DLE ENQ ENQ ^l DLE ENQ ENQ ^l DLE ENQ ENQ $e DLE ENQ $r #s DLE ENQ ENQ");
    EXPECT_THAT(sent(), testing::HasSubstr(frame("2;0;0^lJab\x92ka\r\r1.5 kg\rC/3.98/5.97/")));
}

TEST_F(OnlineReceiptExample, CancelsAReceiptWhoseLineIsRefused) {
    printer.refuse("^l", 1037);
    EXPECT_FALSE(runExample());
    EXPECT_FALSE(printer.hasOpenDocument());
    EXPECT_EQ(printer.receiptTotal(), 0);
}

}  // namespace
}  // namespace quorel
