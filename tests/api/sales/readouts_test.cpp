#include "api/api_fixture.hpp"
#include "api/facade/document_state.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::IsEmpty;

class Readouts : public test::ApiTest {
protected:
    /// Rate C is not defined.
    void teachTotals(std::initializer_list<int32_t> totals) {
        esc.answer(209, bytes({0x08, 0xFC, 0x03, 0x20, 0x80, 0, 0, 0, 0x80, 0, 0x80, 0, 0x40, 0}));
        std::string answer;
        for (const int32_t total : totals) {
            answer += bytes({total, total >> 8, total >> 16, total >> 24, 0x55});
        }
        esc.answer(218, answer);
    }

    void answerSequence(const std::string& answer) {
        esc.teach(0xB0, {.first = "", .request = sim::RequestLength::until("\x1B\xB3"), .second = answer});
    }

    int32_t readTotalizers(int32_t set) {
        auto& [a, b, c, d, e, f, g] = totalizers;
        return pReadDailyTotalizers(set, &a, &b, &c, &d, &e, &f, &g);
    }

    test::TextBuffer<> text;
    std::array<uint32_t, 7> totalizers{};
    int32_t first = -1;
    int32_t second = -1;
};

TEST_F(Readouts, NumbersOnBothProtocols) {
    connectEsc(4);
    esc.answer(102, bytes({0x05, 0x01}));
    esc.answer(217, bytes({0xFF, 0xFF}));
    EXPECT_EQ(xReceiptNumber(), 261);
    EXPECT_EQ(xDailyReportNumber(), 65535);

    connectStx(30);
    device.answer("SER", "J12");
    device.answer("RNR", "A8");
    EXPECT_EQ(ReceiptNumber(&first), 0);
    EXPECT_EQ(DailyReportNumber(&second), 0);
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 7);
    EXPECT_EQ(ReceiptNumber(nullptr), 225);
}

TEST_F(Readouts, OpenReceiptRefusesAllButTheName) {
    connectStx(30);
    morw::api::document.receiptOpen = true;
    for (const int32_t code : {ReceiptNumber(&first), DailyReportNumber(&first), pReadClock(text),
                               pReadUniqueNumber(text), pReadTotal(text), pReadSelTotal("A", text), readTotalizers(1),
                               pReadDailyCounters(&first, &second), ChangeTime(1, 1), SetVAT(7, 0, 0, 0, 0, 0, 0, 0)}) {
        EXPECT_EQ(code, 200);
    }
    EXPECT_EQ(LastError(), 200);
    EXPECT_STREQ(xDeviceName(), "Online fiscal device, model 30");
    EXPECT_THAT(takeFrames(), IsEmpty());

    connectEsc(46);
    EXPECT_EQ(sDeviceName(text), 0);
    EXPECT_EQ(text.text(), "Unrecognised fiscal device");
}

TEST_F(Readouts, UniqueNumberFallsBackToTheShortForm) {
    connectEsc(4);
    esc.answer(101, "ABC1234567890");
    esc.answer(113, "AB 12345678");
    EXPECT_STREQ(xReadUniqueNumber(), "ABC1234567890");
    esc.next(101, sim::nak());
    EXPECT_STREQ(xReadUniqueNumber(), "AB 12345678");
    esc.next(101, sim::silence());
    EXPECT_EQ(pReadUniqueNumber(text), 64);
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(LastError(), 64);
    EXPECT_THAT(takeCodes(), ElementsAre(101, 101, 113, 101));

    connectStx(30);
    device.next("FNR", "A1|BZAA1234567890");
    EXPECT_EQ(sReadUniqueNumber(text), 0);
    EXPECT_EQ(text.text(), "ZAA1234567890");
    EXPECT_EQ(pReadUniqueNumber(text), 23);
    device.next("FNR", sim::refuse(37));
    EXPECT_EQ(pReadUniqueNumber(text), 37);
}

TEST_F(Readouts, StxTotalsAddTwoSets) {
    connectStx(30);
    device.answer("SAR", "DAA1,50~B20000000,00;E21000000,01");
    EXPECT_STREQ(xReadTotal(), "4200000002");
    EXPECT_THAT(takeFrames(), ElementsAre("SAR|C1", "SAR|C2"));
    EXPECT_STREQ(xReadSelTotal("+"), "4200000002");
    EXPECT_STREQ(xReadSelTotal("A+"), "300");
    EXPECT_STREQ(xReadSelTotal("B"), "4000000000");
    for (const char* selector : {"C", "", "\xFF"}) {
        EXPECT_EQ(sReadSelTotal(selector, text), 23);
    }
    EXPECT_EQ(sReadSelTotal(nullptr, text), 225);
    device.nth(2, "SAR", sim::refuse(37));
    EXPECT_EQ(pReadTotal(text), 254);
    EXPECT_TRUE(text.untouched());
}

TEST_F(Readouts, StxSetsAboveTwentyOneMillionStayPositive) {
    connectStx(30);
    device.answer("SAR", "DAA1,00~B30000000,00;E30000000,00");
    EXPECT_STREQ(xReadTotal(), "6000000000");
    EXPECT_STREQ(xReadSelTotal("+"), "6000000000");
    EXPECT_STREQ(xReadSelTotal("B"), "6000000000");
    EXPECT_EQ(LastError(), 0);
}

TEST_F(Readouts, ByteTotalsAreAddedWithoutWrapping) {
    connectEsc(9);
    teachTotals({100, 200, 0, 0, 0, 0, -50});
    EXPECT_EQ(sReadTotal(text), 0);
    EXPECT_EQ(text.text(), "250");
    teachTotals({INT32_MAX, INT32_MAX, 0, 0, 0, 0, 2});
    EXPECT_STREQ(xReadTotal(), "4294967296");
    EXPECT_EQ(pReadSelTotal("A", text), 213);

    takeCodes();
    esc.answer(209, bytes({0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0}));
    EXPECT_EQ(pReadTotal(text), 113);
    EXPECT_THAT(takeCodes(), ElementsAre(209));
}

TEST_F(Readouts, ByteTotalsNeedOnlyTheLastRateDefined) {
    connectEsc(9);
    teachTotals({0, 0, 0, 0, 0, 0, 75});
    esc.answer(209, bytes({0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x40, 0}));
    EXPECT_STREQ(xReadTotal(), "75");
}

TEST_F(Readouts, ByteSelectorNamesARateOrTheSum) {
    connectEsc(4);
    teachTotals({100, 200, 0, 0, 0, 0, -50});
    for (const auto& [selector, total] :
         {std::pair{"A", "100"}, {"B", "200"}, {"Gx", "-50"}, {"A+", "250"}, {"+", "250"}}) {
        EXPECT_STREQ(xReadSelTotal(selector), total) << selector;
    }
    for (const char* selector : {"", "H", "a", "+A"}) {
        EXPECT_EQ(pReadSelTotal(selector, text), 215) << selector;
    }
    takeCodes();
    EXPECT_EQ(pReadSelTotal("C+", text), 226);
    EXPECT_THAT(takeCodes(), ElementsAre(209));
    EXPECT_TRUE(text.untouched());
}

TEST_F(Readouts, OnlySomeByteModelsGiveTheTotalOfOneRate) {
    const std::pair<int, bool> models[] = {{3, false}, {4, true},  {6, false}, {7, true},   {8, true},
                                           {9, false}, {10, true}, {19, true}, {29, false}, {46, true}};
    for (const auto& [model, gives] : models) {
        SCOPED_TRACE(model);
        connectEsc(model);
        teachTotals({100, 200, 0, 0, 0, 0, -50});
        test::TextBuffer<> total;
        EXPECT_EQ(pReadSelTotal("B", total), gives ? 0 : 213);
        EXPECT_TRUE(gives ? total.text() == "200" : total.untouched());
    }
}

TEST_F(Readouts, TotalizersBySequence) {
    EXPECT_EQ(readTotalizers(3), 215);
    connectEsc(10);
    const std::string fields = "00000000010000000002        30  4x0000004000000000         x1234567890";
    answerSequence(bytes({0x1B, 'r', 0, 70}) + fields);
    EXPECT_EQ(readTotalizers(1), 0);
    EXPECT_EQ(readTotalizers(2), 0);
    EXPECT_THAT(totalizers, ElementsAre(1, 2, 30, 4, 4000000000, 0, 1234567890));
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{0xB0, "LO0\x1B\xB3"}, EscRequest{0xB0, "LO2\x1B\xB3"}));

    for (const std::string& answer : {bytes({0x1B, 'r', 0, 69}) + fields.substr(1), bytes({0x1B, 'R', 0, 70}),
                                      bytes({0x1B, 'r', 0, 0}), bytes({0x1B, 'r', 0xFF, 0xFF})}) {
        answerSequence(answer);
        EXPECT_EQ(readTotalizers(1), 23);
    }
    EXPECT_EQ(LastError(), 0);
    answerSequence(bytes({0x1B, 'r', 0, 70}) + fields.substr(1));
    EXPECT_EQ(readTotalizers(1), 64);
    EXPECT_EQ(LastError(), 64);
}

TEST_F(Readouts, CountersBySequenceOnMoreModelsThanTotalizers) {
    for (const int model : {10, 12, 14}) {
        SCOPED_TRACE(model);
        connectEsc(model);
        answerSequence(bytes({0x1B, 'r', 0, 6, 0x01, 0x02, 0x00, 0x07, 9, 9}));
        EXPECT_EQ(pReadDailyCounters(&first, &second), 0);
        EXPECT_EQ(first, 258);
        EXPECT_EQ(second, 7);
        EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{0xB0, "LO4\x1B\xB3"}));
    }
    EXPECT_EQ(readTotalizers(1), 213);

    connectEsc(9);
    EXPECT_EQ(pReadDailyCounters(&first, &second), 213);
}

TEST_F(Readouts, NewerModelsGiveDailyValuesInFramesEvenOnTheBytePath) {
    connectEsc(15);
    device.next("SAR", "C2|DAA0,01~B0,02~C0,03~D0,04~E0,05~F0,06~G40000000,00");
    EXPECT_EQ(readTotalizers(2), 0);
    device.next("SAR", "C2|DAA9,00");
    EXPECT_EQ(readTotalizers(1), 23);
    device.next("SAR", "C1|DAA7,00~B8");
    EXPECT_EQ(readTotalizers(1), 23);
    EXPECT_EQ(LastError(), 23);
    EXPECT_THAT(totalizers, ElementsAre(700, 2, 3, 4, 5, 6, 4000000000));
    EXPECT_THAT(takeFrames(), ElementsAre("SAR|C2", "SAR|C1", "SAR|C1"));

    device.answer("SQR", "A1|B17");
    EXPECT_EQ(pReadDailyCounters(&first, &second), 23);
    EXPECT_EQ(first, 17);
    EXPECT_EQ(second, -1);
    EXPECT_THAT(takeFrames(), ElementsAre("SQR|A1", "SQR|A3"));
    device.nth(2, "SQR", "A3|B4");
    EXPECT_EQ(pReadDailyCounters(&first, &second), 0);
    EXPECT_EQ(second, 4);
}

}  // namespace
