#include <algorithm>
#include <array>

#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

// In these tables \xB3 is the letter "ł" of Windows-1250: converted it is \x92, and in an unchanged text it stays.

std::vector<FrameCase> queries() {
    return {
        {2, "", "\x10"},
        {4, "", "\x05"},
        {30, "", "\x1A"},
        {6, "", "\x1B\x50\x23\x76\x1B\x5C"},
        {8, "", bareFrame("23#s")},
        {26, "", bareFrame("22#s")},
        {10, "", bareFrame("#n")},
        {25, bytesOf(Code25Record{0}), bareFrame("243;0$r97")},
        {402, bytesOf(Code402Record{-3}), frame("-3#e")},
        {12, "", bareFrame("#c")},
        {14, "", bareFrame("50$i")},
        {16, "", bareFrame("210#s")},
        {18, bytesOf(Code18Record{5}), frame("#LOG5/")},
        {20, "", frame("?PROC")},
        {42, bytesOf(Code42Record{7}), bareFrame("7$i")},
        {48, bytesOf(Code48Record{1, 9, 5000000000, 2, 3, 4}), frame("1@PMI5000000000/2/3/4/")},
        {71, "", frame("?e")},
        {73, bytesOf(Code73Record{"A\xB3", "\xB3"}), frame("$gA\xB3\r\xB3/")},
        {77, "", frame("12^t")},
    };
}

std::vector<FrameCase> settings() {
    const auto rates = [](int32_t count) {
        return bytesOf(Code23Record{count, "\xB3", "b", {11, 12, 13, 14, 15, 16, 17}, {1, 2, 3, 4, 5, 6, 7}});
    };
    const auto pair = [](int32_t kind) { return bytesOf(Code79Record{kind, "1\xB3", "2", "3\xB3", "4\xB3"}); };
    const std::string block = bytesOf(Code70Record{"01", "02", "03", "04", "12345", "A\xB3", "XY\xB3", -1});
    return {
        {22, bytesOf(Code22Record{{1, 2, 3, 4, 5, 6}, "\xB3", ""}), frame("1;2;3;4;5;6$c\x92\r\r")},
        {23, rates(-1), frame("-1$p\x92\rb\r")},
        {23, rates(0), frame("0$p\x92\rb\r11/12/13/14/")},
        {23, rates(2), frame("2$p\x92\rb\r11/12/")},
        {23, rates(9), frame("9$p\x92\rb\r11/12/13/14/15/16/17/")},
        {24, rates(0), frame("1;1;2;3;4;5;6;7$P11/12/13/14/15/16/")},
        {65, bytesOf(Code65Record{12}), frame("?SERW12/")},
        {81, bytesOf(Code65Record{3, "A\xB3"}), frame("@SERWA\x92\r3/")},
        {67, bytesOf(Code67Record{1, "\xB3", "C", "B", "D", 5, 6, "p", "q", "r", "\xB3"}),
         frame("1@usb\xB3\rB\rC\rD\r5/6/p/q/r/\xB3/")},
        {68, "", bareFrame("?usb")},
        {70, block, frame("1^b01/02/03/04/12345/A\xB3\rXY\xB3/")},
        {76, block, frame("0;-1^b01/02/03/04/12345/A\xB3\rXY\xB3/")},
        {75, "", frame("$m")},
        {79, pair(1), frame("1#b1\xB3\r2/")},
        {79, pair(2), frame("2#b4\xB3\r3\xB3\r")},
        {79, pair(3), frame("3#b")},
        {80, bytesOf(Code80Record{4}), frame("4#l")},
    };
}

std::vector<FrameCase> operations() {
    const std::string range = bytesOf(Code44Record{"\xB3", "to", 5, -6});
    const std::string shown = bytesOf(Code401Record{2, "\xB3\r\n\x1B\\"});
    const auto raw = [](int32_t mode) { return bytesOf(RawFrameRecord{"1$z\xB3\r\x1Bx", "", mode}); };
    return {
        {41, bytesOf(Code41Record{"\xB3"}), frame("100;1$z\x92\r")},
        {44, range, frame("10$o\xB3\rto\r")},
        {45, range, frame("11$o5/-6/")},
        {46, "", frame("12;1$o")},
        {400, "", frame("1$d")},
        {401, shown, bareFrame("2$d\x92\r\n \\")},
        {404, shown, frame("2!d\x92\r\n \\")},
        {33, bytesOf(GraphicRecord{3}), frame("1;^F0/0/0/0/0\r3/")},
        {35, bytesOf(GraphicRecord{3}), frame("10;^F0/0/0/0/0\r3/")},
        {38, bytesOf(Code38Record{4, "\xB3"}), frame("1^c4\r\x92\r")},
        {40, bytesOf(FileUploadRecord{1, "\xB3.BIN"}), frame("1;0@A0/0/\xB3.BIN\r\r")},
        {28, raw(0), bareFrame("1$z\x92\r\x1Bx")},
        {28, raw(1), frame("1$z\x92\r\x1Bx")},
        {28, raw(2), "\x1BP1$z\x92\r\x1Bx"},
    };
}

std::vector<FrameCase> parameterSets() {
    const auto epar = [](int32_t kind) {
        return bytesOf(EparRecord{kind, "A\xB3", 1, 2, 3, "Z\xB3", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}});
    };
    const auto emf = [](int32_t flag1, int32_t flag2) { return bytesOf(EmfRecord{flag1, flag2, "\xB3", 5, 6}); };
    const std::string edb = bytesOf(EdbRecord{2, 5, 6, 7, 8});
    return {
        {50, epar(2), frame("@EPARA\xB3\r1/2/3/Z\xB3\r")},
        {63, epar(0), frame("@EPARA\xB3\r1/2/3/Z\xB3\r")},
        {63, epar(1), frame("1;@EPARA\xB3\r///\r")},
        {63, epar(2), frame("2;@EPARA\xB3\r1/2/3/Z\xB3\r10/11/12/13/")},
        {63, epar(3), frame("3;@EPARA\xB3\r1/2/3/Z\xB3\r10/11/12/13/14/")},
        {63, epar(4), frame("4;@EPARA\xB3\r1/2/3/Z\xB3\r")},
        {51, epar(2), frame("2;?EPAR\r")},
        {51, epar(3), frame("3;?EPAR\r")},
        {51, epar(7), frame("0;?EPAR\r")},
        {82, bytesOf(CertRecord{1, 2, 3, "\xB3"}), frame("@CERT1/2/3/\xB3\r")},
        {83, emf(0, 0), frame("0;0;@EMF\xB3\r/")},
        {83, emf(1, 0), frame("1;0;@EMF\xB3\r5//")},
        {83, emf(0, 1), frame("0;1;@EMF\xB3\r6/")},
        {83, emf(2, 3), frame("2;3;@EMF\xB3\r5/6/")},
        {84, "", frame("?EMF")},
        {86, bytesOf(std::array<int32_t, 8>{1, 2, 3, 4}), frame("!e1/2/3/4/")},
        {88, edb, frame("2?EDB5/6/")},
        {90, edb, frame("!EDB8/")},
        {91, bytesOf(EpngRecord{1, 2, 3}), frame("@EPNG1/2/3/")},
        {92, "", frame("?EPNG")},
    };
}

INSTANTIATE_TEST_SUITE_P(DeviceCommands, SentFrames,
                         testing::Values(queries(), settings(), operations(), parameterSets()));

using HostTexts = PrinterTest;

TEST_F(HostTexts, AreReadNoFurtherThanTheirField) {
    Code44Record record{.value1 = 0x41414141};
    std::ranges::fill(record.text1, 'x');
    std::ranges::fill(record.text2, 'y');
    EXPECT_EQ(run(QREL_SELECT_RANGE_BY_TEXTS, record), 0);
    EXPECT_EQ(sent(), frame("10$o" + std::string(18, 'x') + '\r' + std::string(18, 'y') + '\r'));
}

// Neither ESC nor CR of a host's text may end the frame or shift the fields behind it, converted or not.
TEST_F(HostTexts, GoOutWithBlanksForEscAndCr) {
    EXPECT_EQ(run(QREL_SEND_TEXT, Code41Record{"a\x1B\\\rb"}), 0);
    EXPECT_EQ(run(QREL_SELECT_RANGE_BY_TEXTS, Code44Record{"\r\x1BP", "x\ry"}), 0);
    EXPECT_EQ(run(QREL_SET_SERVICE_ENTRY, Code65Record{7, "\x1B\r"}), 0);
    EXPECT_EQ(sent(), frame("100;1$za \\ b\r") + frame("10$o  P\rx y\r") + frame("@SERW  \r7/"));
}

TEST_F(HostTexts, OfOpenWidthEndOnlyAtTheirNul) {
    for (const size_t length : {1U, 3000U}) {
        std::vector<char> record(12 + length + 1);  // exactly sized, so that the sanitizer sees a read past it
        std::fill_n(record.begin() + 12, length, 'c');
        EXPECT_EQ(qrel_ioctrl(QREL_SET_CERTIFICATE, record.data(), 0, 0), 0);
        EXPECT_EQ(sent(), frame("@CERT0/0/0/" + std::string(length, 'c') + '\r'));
    }
}

TEST_F(HostTexts, AreTakenInTheChosenEncoding) {
    EXPECT_EQ(run(QREL_TEXTS_ARE_UTF8), 0);
    run(QREL_SEND_TEXT, Code41Record{"ł"});
    run(QREL_SELECT_RANGE_BY_TEXTS, Code44Record{"ł"});
    EXPECT_EQ(run(QREL_TEXTS_ARE_CP1250), 0);
    run(QREL_SEND_TEXT, Code41Record{"ł"});
    EXPECT_EQ(sent(), frame("100;1$z\x92\r") + frame("10$o\xC5\x82\r\r") + frame("100;1$z\xC5\x82\r"));
}

}  // namespace
}  // namespace quorel
