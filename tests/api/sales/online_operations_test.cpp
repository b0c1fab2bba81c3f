#include "api/api_fixture.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using OnlineOperations = test::ApiTest;

int32_t taxi(const char* registration = "WX 12345", const char* number = "7,5") {
    return ReceiptTaxi(registration, number, "2402291200", "2402291230", 15, 1250, 2);
}

TEST_F(OnlineOperations, AuthorisationNeedsBothNumbersOfItsAnswer) {
    connectStx(30);
    EXPECT_EQ(PaymentAuthorization(100, nullptr), 225);
    EXPECT_THAT(takeFrames(), IsEmpty());

    const struct {
        sim::Reply reply;
        int code, result;
    } cases[] = {
        {"A7|B0", 0, 7},         {"A7", 23, -1}, {"A7|Bx", 23, -1}, {"A|B0", 23, -1}, {sim::refuse(37), 254, -1},
        {sim::silence(), 64, -1}};
    for (const auto& [reply, code, expected] : cases) {
        device.next("LPA", reply);
        int32_t result = -1;
        EXPECT_EQ(PaymentAuthorization(-250, &result), code);
        EXPECT_EQ(result, expected);
        EXPECT_EQ(LastError(), 0);
        EXPECT_THAT(takeFrames(), ElementsAre("LPA|A-250|B0"));
    }
}

TEST_F(OnlineOperations, LoginIsSentUnchangedAndKeptOutOfTheLog) {
    reload("LogLevel=5\n");
    device.codePage = "CP852";
    connectStx(30);
    EXPECT_EQ(UserLogin("Łucja"_cp1250.data(), "zzz"), 0);
    device.next("OLU", sim::refuse(37));
    EXPECT_EQ(UserLogin("", "zzz"), 254);
    EXPECT_EQ(UserLogin("a", nullptr), 255);
    EXPECT_EQ(UserLogin("a", "zzz\x1D"), 244);
    EXPECT_EQ(LastError(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("OLU|A\xA3ucja|Bzzz", "OLU|A|Bzzz"));
    EXPECT_THAT(logText(), testing::AllOf(HasSubstr("4F 4C 55"), Not(HasSubstr("7A 7A 7A")), Not(HasSubstr("zzz")),
                                          Not(HasSubstr("z  z  z")), Not(HasSubstr("75 63 6A"))));
}

TEST_F(OnlineOperations, AdvanceDiffersFromDiscountByItsMark) {
    connectStx(30);
    EXPECT_EQ(SettleAdvance("Deposit", 1234, 7), 0);
    device.next("LDS", sim::refuse(37));
    EXPECT_EQ(DiscountOnSoldItem("Milk", 5, 2), 254);
    EXPECT_EQ(SettleAdvance(nullptr, 5, 2), 255);
    EXPECT_EQ(SettleAdvance("Deposit", 5, 8), 239);
    EXPECT_EQ(DiscountOnSoldItem("Milk\x1F", 5, 2), 239);
    EXPECT_THAT(takeFrames(), ElementsAre("LDS|IAA1~B12,34~DDeposit;C7;D", "LDS|IAA1~B0,05~DMilk;C2"));
}

TEST_F(OnlineOperations, TaxiReceiptIsClosedOnlyWhenItWasOpened) {
    connectStx(30);
    const std::string opening = "LOR|C1|aAWX 12345;B7,5;C2402291200;D2402291230;E15|dA12,50;B2";
    EXPECT_EQ(taxi(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre(opening, "LCL|RA12,50"));

    device.next("LOR", sim::refuse(37));
    EXPECT_EQ(taxi(), 254);
    EXPECT_EQ(taxi(nullptr), 255);
    EXPECT_EQ(taxi("WX 1234\x1E"), 239);
    EXPECT_EQ(taxi("WX 12345", "many"), 239);
    EXPECT_THAT(takeFrames(), ElementsAre(opening));

    connectStx(37);
    EXPECT_EQ(taxi(), 240);
}

TEST_F(OnlineOperations, NoneConnectsOrHasAByteForm) {
    connectEsc(11);
    EXPECT_EQ(SettleAdvance(nullptr, 5, 2), 240);
    EXPECT_EQ(DiscountOnSoldItem("Milk", 5, 2), 240);
    EXPECT_EQ(taxi(), 239);

    CommunicationEnd();
    EXPECT_EQ(UserLogin("a", "b"), 63);
    EXPECT_EQ(LastError(), 0);
    EXPECT_THAT(takeFrames(), IsEmpty());
    EXPECT_THAT(takeCodes(), IsEmpty());
}

}  // namespace
