/*
 * Checks reprinting receipts and reading e-receipt links, the last receipt sent and signed receipt
 * data from a simulated device. The order in which two numbers travel differs between requests, so
 * the frames are compared literally. Signed data arrives in parts over repeated calls, and the
 * library remembers between calls which receipt it is reading and whether to start or continue.
 */
#include "api/api_fixture.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReceiptArchive : public test::ApiTest {
protected:
    int32_t readPart(int32_t receiptNo) { return ReadEReceiptJws(5, receiptNo, text, &lastPart); }
    int32_t readLastSent() { return ReadLastEReceiptSendToServer(&sent.first, &sent.second); }

    test::TextBuffer<1024> text;
    // -1 is neither of the two answers, so a value that was not written shows up.
    int32_t lastPart = -1;
    std::pair<int32_t, int32_t> sent{-1, -1};
};

TEST_F(ReceiptArchive, CopiesAreNamedInTheHostsOrder) {
    connectStx(17);
    EXPECT_EQ(PrintLastReceipt(), 0);
    // Here the arguments keep their order: 3 goes into A and 4 into B. The link request further
    // down turns them round, so (34, 12) is sent as A12 and B34.
    EXPECT_EQ(PrintReceiptFromHistory(3, 4), 0);
    EXPECT_EQ(PrintLastReceiptQr(), 0);
    EXPECT_EQ(PrintReceiptQrFromHistory(3, 4), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("RRP|I14|J1", "RRP|I14|J1|OA3;B4", "RRP|I17|J1", "RRP|I17|J1|OA3;B4"));
}

TEST_F(ReceiptArchive, LinkIsAskedForWithTheReceiptFirst) {
    for (const int model : {36, 38}) {
        connectStx(model);
        device.answer("dER", "Ahttps://example.com/r");
        EXPECT_EQ(ReadEReceiptLink(34, 12, text), 0);
        EXPECT_EQ(ReadLastEReceiptLink(text), 0);
        EXPECT_EQ(text.text(), "https://example.com/r");
        // Numbers out of range and a null buffer are refused before sending, so just the two good
        // calls leave frames.
        EXPECT_EQ(ReadEReceiptLink(1831, 12, text), 239);
        EXPECT_EQ(ReadEReceiptLink(34, -1, text), 239);
        EXPECT_EQ(ReadLastEReceiptLink(nullptr), 225);
        EXPECT_THAT(takeFrames(), ElementsAre("dER|A12|B34", "dER"));
    }
    // A link of 301 characters is too long and gives 239. This runs on model 38, the last one
    // connected by the loop.
    device.next("dER", 'A' + std::string(301, 'x'));
    EXPECT_EQ(ReadLastEReceiptLink(text), 239);
}

TEST_F(ReceiptArchive, LastReceiptSentIsBothNumbersOrNone) {
    connectStx(38);
    const struct {
        std::string answer;
        int code;
        std::pair<int32_t, int32_t> numbers;
    } cases[] = {
        {"AA17;B3", 0, {3, 17}}, {"AA17;B0", 0, {0, 0}},        {"AA;B", 0, {0, 0}},
        {"", 254, {-1, -1}},     {"AA17;B1831", 239, {-1, -1}},
    };
    for (const auto& [answer, code, numbers] : cases) {
        sent = {-1, -1};
        device.next("YJR", answer);
        EXPECT_EQ(readLastSent(), code) << answer;
        EXPECT_EQ(sent, numbers) << answer;
        EXPECT_THAT(takeFrames(), ElementsAre("YJR|A"));
    }
    EXPECT_EQ(ReadLastEReceiptSendToServer(nullptr, &sent.second), 225);
}

TEST_F(ReceiptArchive, SignedDataComesInPartsWithoutATerminator) {
    connectStx(38);
    // C1 starts a transfer and C0 asks for the next part. Part 3 of 3 sets lastPart to 1, so the
    // fourth call starts again with C1.
    for (const std::string part : {"1", "2", "3", "1"}) {
        device.next("dJR", 'A' + part + "|B3|Cpart" + part);
        EXPECT_EQ(readPart(12), 0);
        // The '#' right after the text is the buffer's filling, so no terminator was written.
        EXPECT_EQ(text.bytes.substr(0, 6), "part" + part + '#');
        EXPECT_EQ(lastPart, part == "3" ? 1 : 0);
    }
    EXPECT_EQ(ReadEReceiptJws(5, 12, text, nullptr), 225);
    device.answer("dJR", "A1|B3|Cx");
    // This transfer is left after part 1 of 3. Changing either number, as the next call does with
    // 6 for 5, starts a new one with C1.
    EXPECT_EQ(readPart(13), 0);
    EXPECT_EQ(ReadEReceiptJws(6, 13, text, &lastPart), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("dJR|A12|B5|C1", "dJR|A12|B5|C0", "dJR|A12|B5|C0", "dJR|A12|B5|C1",
                                          "dJR|A13|B5|C1", "dJR|A13|B6|C1"));
}

TEST_F(ReceiptArchive, FailedStartIsStartedAgainButAFailedPartIsContinued) {
    connectStx(38);
    device.answer("dJR", "A1|B9|Cx");
    // A refused start is repeated as a start, and a refused continuation as a continuation. Asking
    // for receipt 13 gives up the progress on 12 even though that request is refused, so the last
    // call for 12 begins with C1 again.
    const struct {
        int32_t receiptNo;
        bool refused;
        char start;
    } calls[] = {
        {12, true, '1'}, {12, false, '1'}, {12, true, '0'}, {12, false, '0'}, {13, true, '1'}, {12, false, '1'},
    };
    for (const auto& [receiptNo, refused, start] : calls) {
        if (refused) {
            device.next("dJR", sim::refuse(37));
        }
        EXPECT_EQ(readPart(receiptNo), refused ? 254 : 0);
        EXPECT_THAT(takeFrames(), ElementsAre("dJR|A" + std::to_string(receiptNo) + "|B5|C" + start));
    }
}

TEST_F(ReceiptArchive, DeviceThatLacksARequestGivesNotSupported) {
    connectStx(30);
    EXPECT_THAT((std::array{readPart(1), readLastSent(), ReadLastEReceiptLink(text), ReadEReceiptLink(1, 1, text)}),
                testing::Each(240));
    EXPECT_THAT(takeFrames(), IsEmpty());

    connectStx(38);
    for (const char* command : {"dJR", "YJR", "RRP", "dER"}) {
        device.answer(command, sim::refuse(1103));
    }
    EXPECT_THAT((std::array{readPart(1), readLastSent(), PrintLastReceipt()}), testing::Each(240));
    // The same refusal 1103 gives 254 for the link, unlike the other requests here. Model 30 above
    // gave 240 because nothing was sent at all.
    EXPECT_EQ(ReadLastEReceiptLink(text), 254);
}

}  // namespace
