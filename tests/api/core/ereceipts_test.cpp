/*
 * Drives the e-receipt calls against a simulated device and checks both the returned codes and the
 * exact frames sent. A test connects a model with connectStx, queues replies with device.next or
 * device.answer, makes its calls, and then takes the recorded frames with takeFrames. The fixture
 * gives the settings pointers and the long customer call short wrappers. The opening test also
 * reads shared document state and sale counters, because an accepted opening changes them.
 */
#include "api/api_fixture.hpp"
#include "api/facade/document_state.hpp"
#include "api/facade/sale_counters.hpp"

namespace {

namespace api = morw::api;
using testing::ElementsAre;
using testing::IsEmpty;

class EReceipts : public test::ApiTest {
protected:
    int32_t readSettings() { return GetEReceiptSettings(&settings[0], &settings[1], &settings[2]); }

    static int32_t addCustomer(const std::string& phone, const std::string& email) {
        return AddSaleCustomerData(phone.c_str(), 1, email.c_str(), 0, "", 0, "", 0, "", 0, "", 0);
    }

    // A settings bit is 0 or 1, so an entry still holding -1 was not written by the call.
    std::array<int32_t, 3> settings{-1, -1, -1};
};

// Bits 46, 47 and 49 travel as the characters '.', '/' and '1'.
TEST_F(EReceipts, SettingsAreBitsOfAnyStxDevice) {
    connectStx(17);
    // Any value other than zero travels as 1: 256 becomes "a/1" and -1 becomes "a.1". The null
    // pointer further down gives 225 and sends no YAR.
    EXPECT_EQ(SetTextLinkOnPrintout(256), 0);
    EXPECT_EQ(SetEQRcodePrint(0), 0);
    EXPECT_EQ(SetEReceiptSendControl(-1), 0);
    EXPECT_EQ(GetEReceiptSettings(&settings[0], nullptr, &settings[2]), 225);

    // The outputs are filled in the order '/', '1', '.'. This reply lacks '1', so the first output
    // gets 0 and the call stops with 255. The third stays -1 although '.' was in the reply.
    device.next("YAR", "a.1;/0");
    EXPECT_EQ(readSettings(), 255);
    EXPECT_THAT(settings, ElementsAre(0, -1, -1));
    device.next("YAR", "a.0;/1;00;11");
    EXPECT_EQ(readSettings(), 0);
    EXPECT_THAT(settings, ElementsAre(1, 1, 0));
    EXPECT_THAT(takeFrames(), ElementsAre("YAW|a/1", "YAW|a10", "YAW|a.1", "YAR|a", "YAR|a"));
}

TEST_F(EReceipts, OpeningBeginsADocumentOnlyWhenTheDeviceAgrees) {
    connectStx(38);
    api::PushSaleCounter(api::NewSaleCounter("Bread", 300, "1", 1, "", 300));
    device.next("LOR", sim::refuse(37));
    // The arguments cross over: the second fills Y and the first fills Z, each as 0 or 1, so (0,
    // 2) sends Y1 and Z0. The refusal must leave the counter of 300 in place.
    EXPECT_EQ(OpenEReceipt(0, 2), 254);
    EXPECT_FALSE(api::document.receiptOpen);
    EXPECT_EQ(api::SaleCountersTotal(), 300);

    EXPECT_EQ(OpenEReceipt(5, 0), 0);
    EXPECT_TRUE(api::document.receiptOpen);
    EXPECT_EQ(api::SaleCountersTotal(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LOR|Y1|Z0", "LOR|Y0|Z1"));
}

TEST_F(EReceipts, CustomerDataIsAlwaysSixEntries) {
    connectStx(45);
    // A null text is sent as an empty one and the flag 7 as 1.
    EXPECT_EQ(AddSaleCustomerData("600100200", 7, "a@example.com", 0, "c", 1, nullptr, 0, "n", 0, "o", 1), 0);
    EXPECT_EQ(DeleteSaleCustomerData(), 0);
    // These three are refused before sending: 21 phone characters, 201 e-mail characters, and a
    // control character.
    EXPECT_EQ(addCustomer(std::string(21, '1'), ""), 239);
    EXPECT_EQ(addCustomer("", std::string(201, 'a')), 239);
    EXPECT_EQ(addCustomer("", "a\x1Ez"), 239);
    EXPECT_THAT(takeFrames(),
                ElementsAre("LCD|AA1;B600100200;C1|AA2;Ba@example.com;C0|AA3;Bc;C1|AA4;B;C0|AA5;Bn;C0|AA6;Bo;C1",
                            "LCD|AA1;B;C0|AA2;B;C0|AA3;B;C0|AA4;B;C0|AA5;B;C0|AA6;B;C0"));
}

TEST_F(EReceipts, DeviceThatLacksARequestGivesNotSupported) {
    connectStx(36);
    EXPECT_THAT((std::array{OpenEReceipt(1, 1), addCustomer("", ""), DeleteSaleCustomerData()}), testing::Each(240));
    EXPECT_THAT(takeFrames(), IsEmpty());

    connectStx(38);
    // Refusal 1103 is reported as 240, whereas refusal 37 gave OpenEReceipt 254.
    for (const char* command : {"LOR", "LCD", "YAW", "YAR"}) {
        device.answer(command, sim::refuse(1103));
    }
    EXPECT_THAT((std::array{OpenEReceipt(1, 1), addCustomer("", ""), DeleteSaleCustomerData(), SetEQRcodePrint(1),
                            readSettings()}),
                testing::Each(240));
}

}  // namespace
