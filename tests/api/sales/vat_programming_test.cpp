/*
 * Checks how SetVAT turns seven rates in hundredths of a per cent into the form a model takes.
 * Text models get amounts in one FTW frame. Byte models get a binary table, which is then read
 * back and compared, so a test must teach the device both the write and the read command before
 * the call.
 */
#include "api/api_fixture.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;

class VatProgramming : public test::ApiTest {
protected:
    // Command 102 gives the number of receipts since the last report, and zero lets the rates be
    // changed.
    VatProgramming() { esc.answer(102, bytes({0, 0})); }

    /// The device takes the rates, and has `table` when they are read back.
    void teachForm(int write, int read, const std::string& table) {
        esc.accept(write, table.size());
        esc.answer(read, table);
    }
};

TEST_F(VatProgramming, StxRatesGoAsAmounts) {
    connectStx(30);
    EXPECT_EQ(SetVAT(1, 2300, 850, 5, 0, 25500, 25500, 10000), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("FTW|AA23,00;B8,50;C0,05;D0,00;E255,00;F255,00;G100,00"));
    device.next("FTW", sim::refuse(37));
    EXPECT_EQ(SetVAT(7, 0, 0, 0, 0, 0, 0, 0), 37);
}

TEST_F(VatProgramming, EachGenerationHasItsForm) {
    // The first form has one byte for a whole per cent. The others have two bytes, high one first:
    // 2300 is 0x08FC. In the last, 25500 is written as 0x8000 and 10000 as 0x4000.
    const struct Form {
        int write, read;
        std::string table;
    } four{68, 112, bytes({23, 0, 255, 100})},
        six{212, 208, bytes({0x08, 0xFC, 0, 0, 0xFF, 0, 0x27, 0x10, 0x03, 0x52, 0, 1})},
        seven{213, 209, bytes({0x08, 0xFC, 0, 0, 0x80, 0, 0x40, 0, 0x03, 0x52, 0, 1, 0x01, 0xF4})};
    // The oldest form first: the device goes on answering the newer reads that it was taught.
    const std::pair<int, const Form&> models[] = {
        {1, four},  {5, four},  {2, six},   {3, six},    {6, six},
        {4, seven}, {7, seven}, {9, seven}, {19, seven}, {46, seven},
    };
    for (const auto& [model, form] : models) {
        const auto& [write, read, table] = form;
        SCOPED_TRACE(model);
        connectEsc(model);
        teachForm(write, read, table);
        EXPECT_EQ(SetVAT(0, 2300, 0, 25500, 10000, 850, 1, 500), 0);
        const std::vector<EscRequest> commands = takeCommands();
        if (commands.size() < 3) {
            ADD_FAILURE() << "no rates were sent";
            continue;
        }
        EXPECT_EQ(commands[1], (EscRequest{write, table}));
        EXPECT_EQ(commands.at(2).code, 149);
        EXPECT_EQ(commands.back().code, read);
        // The device still reads back the table with 10000 in it, so asking for 800 gives a
        // mismatch and 217.
        EXPECT_EQ(SetVAT(0, 2300, 0, 25500, 800, 850, 1, 500), 217);
    }
}

TEST_F(VatProgramming, RatesThatTheFormCannotCarryAreNotSent) {
    connectEsc(1);
    teachForm(68, 112, bytes({23, 8, 5, 0}));
    // One byte holds whole per cents from 0 to 100, or 255. These are a fraction, a negative rate,
    // 101 and 256.
    for (const int32_t rate : {2350, -100, 10100, 25600}) {
        EXPECT_EQ(SetVAT(4, 2300, 800, 500, rate, 0, 0, 0), 217);
        EXPECT_THAT(takeCodes(), ElementsAre(102)) << rate;
    }
    // This form has four rates, so the last three are not looked at, however wrong.
    EXPECT_EQ(SetVAT(4, 2300, 800, 500, 0, -1, 2350, 99999), 0);
}

TEST_F(VatProgramming, ByteDeviceMustBeReadyAndKnown) {
    connectEsc(4);
    teachForm(213, 209, std::string(14, '\0'));
    // One receipt since the report is enough to stop the call after its first command.
    esc.next(102, sim::ack + bytes({1, 0}));
    EXPECT_EQ(SetVAT(7, 0, 0, 0, 0, 0, 0, 0), 218);
    EXPECT_THAT(takeCodes(), ElementsAre(102));

    // The same rates, but from a table of another size.
    esc.next(209, sim::nak());
    esc.answer(208, std::string(12, '\0'));
    EXPECT_EQ(SetVAT(7, 0, 0, 0, 0, 0, 0, 10000), 217);
    device.printerStatus = 0x02;
    EXPECT_EQ(SetVAT(7, 0, 0, 0, 0, 0, 0, 0), 109);

    device.printerStatus = 0;
    // No form is known for this model in the byte protocol, so the call ends after the count was
    // read.
    connectEsc(30);
    EXPECT_EQ(SetVAT(7, 0, 0, 0, 0, 0, 0, 0), 213);
    EXPECT_THAT(takeCodes(), ElementsAre(102));
}

}  // namespace
