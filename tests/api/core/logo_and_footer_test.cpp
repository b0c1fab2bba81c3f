/*
 * Checks uploading a logo and writing or reading footer lines on both families of simulated
 * device. Frame devices get text frames, while byte devices get numbered binary records that end
 * in a check byte. The logo tests write a real file below home and pass its path, because the
 * library opens the file itself. The connected model decides which form is used and which errors
 * are possible, so connecting comes before the calls. Refusal tests also count the recorded
 * requests, to show how far a call got before it stopped.
 */
#include "api/api_fixture.hpp"
#include "api/commands/settings.hpp"
#include "api/facade/document_state.hpp"
#include "api/facade/load.hpp"
#include "support/bitmap_file.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using test::bitmapFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Logo : public test::ApiTest {
protected:
    // The file name matters on a frame device, which refuses the extension ".BMP", while the row
    // upload below takes "any.name".
    int32_t upload(std::string_view file, const char* name = "logo.bmp") {
        test::writeFile(home / name, file);
        return pWriteLogo((home / name).string().c_str());
    }

    int32_t uploadMissingFile() { return pWriteLogo((home / "missing.bmp").string().c_str()); }
};

TEST_F(Logo, StxDeviceGetsTheFileAsHexText) {
    connectStx(30);
    // A data frame holds at most 469 file bytes as 938 hex digits, so the 470th byte needs a
    // second frame. An empty YBW closes the data, then Z1 to Z8 are set with a1 on Z1 alone, and
    // XHW comes last.
    EXPECT_EQ(upload(std::string(469, '\xCC') + '\x1A'), 0);
    EXPECT_THAT(takeFrames(),
                ElementsAre("YBW|X2|Z1", "YBW|I" + std::string(938, 'C'), "YBW|I1A", "YBW", "YBW|X2|Z1|a1|b0",
                            "YBW|X2|Z2|a0|b0", "YBW|X2|Z3|a0|b0", "YBW|X2|Z4|a0|b0", "YBW|X2|Z5|a0|b0",
                            "YBW|X2|Z6|a0|b0", "YBW|X2|Z7|a0|b0", "YBW|X2|Z8|a0|b0", "XHW|dD4"));
    EXPECT_EQ(upload(""), 0);
    // Without data frames 1 opening, 1 closing, 8 settings and 1 XHW remain, 11 in all.
    EXPECT_THAT(takeFrames(), SizeIs(11));
}

TEST_F(Logo, StxUploadEndsAtTheFirstFailureAndTheNextOneStartsAfresh) {
    connectStx(30);
    // A null path, the wrong extension and a missing file all fail before anything is sent, so the
    // frames checked below belong to the fourth call alone.
    EXPECT_EQ(pWriteLogo(nullptr), 225);
    EXPECT_EQ(upload("BM", "upper.BMP"), 223);
    EXPECT_EQ(uploadMissingFile(), 223);
    // The second YBW is the first data frame. The refusal number is cut to its low byte, 0x125 to
    // 0x25, and no closing frame follows.
    device.nth(2, "YBW", sim::refuse(0x125));
    EXPECT_EQ(upload("BM"), 0x25);
    EXPECT_THAT(takeFrames(), ElementsAre("YBW|X2|Z1", "YBW|I424D"));

    // XHW is the last request, so its time-out fails an upload whose data has already gone out.
    // The next upload must still start from the beginning.
    device.next("XHW", sim::silence());
    EXPECT_EQ(upload("BM"), 64);
    EXPECT_EQ(upload("BM"), 0);
}

TEST_F(Logo, PathIsChosenAfterTheAutomaticConnection) {
    connectStx(30);
    // Ending the communication makes the upload connect by itself. Only then is the device known,
    // so the choice between frames and binary records has to wait for it.
    CommunicationEnd();
    EXPECT_EQ(upload("BM"), 0);
    EXPECT_EQ(takeFrames().back(), "XHW|dD4");
}

TEST_F(Logo, RowsCarryTheirNumberAndCheckByte) {
    connectEsc(9);
    esc.exchange(45, 26);
    std::string file = bitmapFile();
    // Offset 62 is where the pixels of a two-colour bitmap start. Bitmap files store the bottom
    // row first, so these two bytes must turn up in the last record, number 63.
    file.replace(62, 2, "\x81\x03");
    EXPECT_EQ(upload(file, "any.name"), 0);
    const std::vector<EscRequest> rows = takeCommands();
    ASSERT_THAT(rows, SizeIs(64));
    EXPECT_EQ(rows[0], (EscRequest{45, std::string(26, '\0')}));
    // A record is the row number, 24 pixel bytes and a check byte, 26 in all. The check byte is
    // the XOR of the pixels without the number: 0x81 ^ 0x03 = 0x82.
    EXPECT_EQ(rows[63], (EscRequest{45, bytes({63, 0x81, 0x03}) + std::string(22, '\0') + '\x82'}));

    // Some refusal bytes have a library code of their own, while 5 is reported as 5 + 100 = 105.
    // The second row is refused, so exactly two requests may be recorded.
    for (const auto& [refusal, code] :
         {std::pair{106, 231}, {108, 223}, {200, 232}, {201, 233}, {202, 234}, {203, 235}, {5, 105}}) {
        esc.nth(2, 45, bytes({refusal}));
        EXPECT_EQ(upload(file), code);
        EXPECT_THAT(takeCodes(), SizeIs(2));
    }
    EXPECT_EQ(LastError(), 0);
}

TEST_F(Logo, RowsAreRefusedForTheFileBeforeTheModel) {
    connectEsc(4);
    // The model takes no logo, yet a missing file gives 236 and a bitmap of 63 rows gives 237.
    // Only a good file gets as far as the model's own 213.
    EXPECT_EQ(uploadMissingFile(), 236);
    EXPECT_EQ(upload(bitmapFile(63)), 237);
    EXPECT_EQ(upload(bitmapFile()), 213);
    // An open receipt is checked even before the file: the missing file now gives 200 instead of
    // 236.
    morw::api::document.receiptOpen = true;
    EXPECT_EQ(uploadMissingFile(), 200);
    EXPECT_THAT(takeCodes(), IsEmpty());
}

TEST_F(Logo, EachByteModelTakesItsOwnForm) {
    // A bitmap of rows is refused by the models that take the file in blocks, and by those that take no logo.
    constexpr int32_t rows = 0, blocks = 237, none = 213;
    const std::pair<int, int32_t> models[] = {
        {7, none}, {8, rows}, {12, rows}, {13, blocks}, {14, blocks}, {15, rows}, {19, rows}, {29, none}, {46, rows},
    };
    for (const auto& [model, result] : models) {
        SCOPED_TRACE(model);
        connectEsc(model);
        esc.exchange(45, 26);
        EXPECT_EQ(upload(bitmapFile()), result);
        EXPECT_THAT(takeCodes(), SizeIs(result == rows ? 64 : 0));
    }
}

TEST_F(Logo, BlocksCarryTheWholeFile) {
    connectEsc(13);
    esc.exchange(204, 131);
    EXPECT_EQ(uploadMissingFile(), 236);
    EXPECT_EQ(upload(bitmapFile()), 237);

    // 130574 bytes are 1020 full blocks of 128 and a rest of 14, so 1021 blocks are expected.
    std::string file = bitmapFile(14, 130574);
    file.replace(130560, 14, "thirteen bytes");
    EXPECT_EQ(upload(file), 0);
    const std::vector<EscRequest> blocks = takeCommands();
    ASSERT_THAT(blocks, SizeIs(1021));
    // A block is a two-byte number, 128 file bytes and a check byte, 131 in all.
    EXPECT_EQ(blocks[0].bytes, bytes({0, 0}) + file.substr(0, 128) + bytes({'B' ^ 'M' ^ 14 ^ 40 ^ 192 ^ 64 ^ 1 ^ 255}));
    // The number goes low byte first: 1020 is 0x3FC and is sent as FC 03. The 14 bytes left over
    // are filled up with 114 zeros.
    EXPECT_EQ(blocks[1020].bytes.substr(0, 130), "\xFC\x03thirteen bytes" + std::string(114, '\0'));

    // 0xCB is 203, which becomes 235 as it does for rows, and the upload stops at the third block.
    esc.nth(3, 204, bytes({0xCB}));
    EXPECT_EQ(upload(file), 235);
    EXPECT_THAT(takeCodes(), SizeIs(3));
}

using Footer = test::ApiTest;

TEST_F(Footer, StxLinesGoUnconvertedAndTheNextAcceptedLineIsEmptied) {
    device.codePage = "CP852";
    connectStx(30);
    // The byte 0xA3 goes out as it is, although the device uses another code page. The line feed
    // is accepted here as the second text.
    EXPECT_EQ(pWriteFooterLines("\xA3", "a\nb", ""), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YFW|A1|B\xA3|C0|D0|E0", "YFW|A2|Ba\nb|C0|D0|E0", "YFW|A3|B|C0|D0|E0",
                                          "YFW|A4|B|C0|D0|E0"));

    device.nth(4, "YFW", sim::refuse(37));
    EXPECT_EQ(pWriteFooterLines("1", "2", "3"), 0);
    EXPECT_EQ(takeFrames().back(), "YFW|A5|B|C0|D0|E0");

    device.answer("YFW", [](const sim::StxRequest& request) {
        return request.group('B').empty() ? sim::refuse(37) : sim::Reply();
    });
    EXPECT_EQ(pWriteFooterLines("1", "2", "3"), 0);
    EXPECT_THAT(takeFrames(), SizeIs(10));
    EXPECT_EQ(pWriteFooterLines("1", "", "3"), 254);
    EXPECT_THAT(takeFrames(), SizeIs(2));
}

TEST_F(Footer, UnsafeLinesAreRefusedBeforeAnyIsWritten) {
    connectStx(30);
    EXPECT_EQ(pWriteFooterLines("a\nb", "", ""), 244);
    // All three texts are checked before the first is sent, so a bad third one also keeps the
    // first from being written.
    EXPECT_EQ(pWriteFooterLines("a", "b", "c\x1E"), 244);
    EXPECT_EQ(pWriteFooterLines("a", "\x02", "c"), 244);
    EXPECT_EQ(pWriteFooterLines("a", "b", nullptr), 225);
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(Footer, StxLinesAreReadOneByOne) {
    reload("LogLevel=3\n");
    connectStx(30);
    device.answer("YFR", [](const sim::StxRequest& request) { return "Bline " + request.group('A') + "|C0|D0|E0"; });
    test::TextBuffer<> first, second, third;
    // The text is stored before the attributes are converted, so the second buffer holds "early"
    // although "Dx" fails the call with 23. In the next reply E is missing altogether, and then
    // nothing is stored.
    device.nth(2, "YFR", "Bearly|C0|Dx|E0");
    EXPECT_EQ(pReadFooterLines(first, second, third), 23);
    EXPECT_EQ(second.text(), "early");
    device.nth(3, "YFR", "Bnever|C0|D0");
    EXPECT_EQ(pReadFooterLines(first, second, third), 23);
    EXPECT_TRUE(third.untouched());
    device.next("YFR", sim::refuse(37));
    EXPECT_EQ(pReadFooterLines(first, second, third), 254);
    EXPECT_THAT(logText(), HasSubstr("Last Error = 254"));

    // Drops the frames of the failed reads, so the next check sees one clean pass.
    takeFrames();
    EXPECT_EQ(pReadFooterLines(first, second, third), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YFR|A1", "YFR|A2", "YFR|A3"));
    EXPECT_EQ(first.text() + second.text() + third.text(), "line 1line 2line 3");
}

TEST_F(Footer, StxAttributesTravelAsTwoFlags) {
    connectStx(30);
    morw::Morwick& facade = morw::theMorwick();
    // Bit 0 of the attributes travels as C and bit 1 as D: 3 gives C1 and D1, while 2 gives C0 and
    // D1. The last argument goes into E and is 0 when omitted.
    morw::api::writeFooterLinesSTX(facade, 1, "a", 3, 7);
    morw::api::writeFooterLinesSTX(facade, 1, "a", 2);
    EXPECT_THAT(takeFrames(), ElementsAre("YFW|A1|Ba|C1|D1|E7", "YFW|A1|Ba|C0|D1|E0"));

    test::TextBuffer<> text;
    // Reading takes any value other than zero as a set flag, so D5 gives 2 and C4 gives 1. E7
    // comes in both replies but is handed on only in the second, where C is set.
    device.next("YFR", "B|C0|D5|E7");
    device.next("YFR", "B|C4|D0|E7");
    const auto read = [&] { return morw::api::readFooterLineSTX(facade, 1, morw::HostBuffer(text.bytes.data())); };
    EXPECT_THAT(read(), testing::FieldsAre(2, std::nullopt));
    EXPECT_THAT(read(), testing::FieldsAre(1, 7U));
}

TEST_F(Footer, ByteLinesHaveFortyConvertedCharactersAndACheckByte) {
    device.codePage = "CP852";
    connectEsc(8);
    esc.exchange(46, 42);
    // Here texts are converted: 0xA3 becomes 0x9D. They are padded or cut to 40 characters, and
    // the control character 0x02 passes, which a frame device's lines would not allow.
    EXPECT_EQ(pWriteFooterLines("\xA3", std::string(45, 'x').c_str(), "\x02"), 0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{46, bytes({0, 0x9D}) + std::string(39, ' ') + bytes({0x9D ^ ' '})},
                            EscRequest{46, bytes({1}) + std::string(40, 'x') + bytes({0})},
                            EscRequest{46, bytes({2, 2}) + std::string(39, ' ') + bytes({2 ^ ' '})}));
    esc.next(46, bytes({202}));
    EXPECT_EQ(pWriteFooterLines("", "", ""), 234);
}

TEST_F(Footer, ByteLinesAreReadAsTheDeviceHasThem) {
    connectEsc(8);
    const std::string line = "\x9D" + std::string(39, ' ');
    // The reply repeats the line number in front of the text, and the library must strip it.
    esc.exchange(56, 1, [&](const EscRequest& request) { return request.bytes + line; });
    test::TextBuffer<42> first, second, third;
    EXPECT_EQ(pReadFooterLines(first, second, third), 0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{56, bytes({0})}, EscRequest{56, bytes({1})}, EscRequest{56, bytes({2})}));
    // Reading does not convert back or trim, so the caller gets 0x9D and the 39 spaces. The
    // terminator takes the 41st byte and the 42nd keeps its filling.
    EXPECT_EQ(third.text(), line);
    EXPECT_EQ(third.bytes[41], '#');
    esc.next(56, bytes({108}));
    EXPECT_EQ(pReadFooterLines(first, second, third), 223);
}

TEST_F(Footer, OnlySomeByteModelsHaveFooterLines) {
    const std::pair<int, bool> models[] = {
        {7, false}, {8, true}, {9, false}, {10, true}, {19, true}, {29, false}, {46, true},
    };
    test::TextBuffer<42> first, second, third;
    for (const auto& [model, hasLines] : models) {
        SCOPED_TRACE(model);
        connectEsc(model);
        esc.exchange(46, 42);
        esc.exchange(56, 1, [](const EscRequest& request) { return request.bytes + std::string(40, ' '); });
        EXPECT_EQ(pWriteFooterLines("", "", ""), hasLines ? 0 : 213);
        EXPECT_EQ(pReadFooterLines(first, second, third), hasLines ? 0 : 213);
        // A model with footer lines gets three writes and then three reads. The others must give
        // 213 without a single request.
        const std::vector<int> sent{46, 46, 46, 56, 56, 56};
        EXPECT_EQ(takeCodes(), hasLines ? sent : std::vector<int>());
    }
}

}  // namespace
