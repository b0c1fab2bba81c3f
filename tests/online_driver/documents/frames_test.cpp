/*
 * Pins down the exact bytes that the driver sends for each control code listed here. Four
 * functions build tables of cases, each with a code, the raw bytes of its record and the expected
 * output, and the SentFrames suite takes the tables as parameters. Fields carry distinct values,
 * so that a swapped, dropped or surplus field shows up in the frame. Two tests at the end cover
 * UTF-8 texts and a count too wild to send.
 */
#include <algorithm>

#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

// In these tables \xB3 is the letter "ł" of Windows-1250: converted it is \x92, and in an unchanged text it stays.

std::string closing(std::string_view content) {
    // A closing is followed by DLE and ENQ, which ask for the printer's state and the outcome.
    // Cases that use plain frame() expect no such questions.
    return frame(content) + dle + enq;
}

std::vector<FrameCase> reports() {
    // Codes 103 and 104 share this record: the first sends the dates and leaves out 10 and 20, the
    // second does the opposite. The empty day stays as an empty parameter, so the later ones keep
    // their places.
    const std::string period = bytesOf(Code103Record{{"24", "01", "", "24", "01", "31"}, 1, "\xB3", "b", "10", "20"});
    // 3000000000 does not fit in 32 bits, and it goes out as a plain number rather than as an
    // amount with two decimals. The 9 must not be sent.
    const std::string range = bytesOf(Code105Record{4, 9, 3000000000, -2, "\xB3", "a", ""});
    const std::string cash = bytesOf(Code112Record{1, 9, 12345, "", "\xB3"});
    const std::string cashier = bytesOf(Code500Record{1, "\xB3", ""});
    // Each list has an entry more than its count, a "-" or a 9, which must stay out of the frame.
    // The amounts from 100 to 800 come out as 1/ to 8/, so their order shows where each list and
    // each sum was placed. thirdAmounts follows secondListCount, which is 2.
    const std::string lists = bytesOf(Code111Record{
        .firstListCount = 1,
        .secondListCount = 2,
        .itemCount = 2,
        .unused = 9,
        .itemValues = {5, 7, 9},
        .headText1 = "a",
        .headText2 = "b",
        .headText3 = "c",
        .headText4 = "d",
        .headText5 = "e",
        .itemTexts = {"i", "j", "-"},
        .firstListTexts = {"k", "-"},
        .secondListTexts = {"l", "m", "-"},
        .leadingAmounts = {1, 2, 3, 4, 5},
        .itemAmounts = {100, 200, 9},
        .amountAfterItems = 300,
        .firstListAmounts = {400, 9},
        .amountAfterFirstList = 500,
        .thirdAmounts = {600, 700, 9},
        .amountAfterThirdList = 800,
        .closingText1 = "u",
        .closingText2 = "v",
        .closingText3 = "w",
    });
    // Counts are sent as given, but no more entries are read than the record holds. In the wild
    // case of code 111, item count 18 gives 16 values and two empty parameters, then 16 item
    // texts; count 40 gives 32 texts, and -1 gives none. The amounts are 5 leading, 16 + 1 for the
    // items, 32 + 1 for the first list and 1 after the empty third list. Code 100 without a year
    // sends 0 and no date at all.
    return {
        {100, bytesOf(Code100Record{{"24", "05", "31"}, "a", "\xB3"}), frame("1;24;05;31#ra\r\x92\r")},
        {100, bytesOf(Code100Record{{"", "05", "31"}, "", "b"}), frame("0#rb\r")},
        {101, bytesOf(Code101Record{-3}), frame("-3#k\r\r")},
        {101, bytesOf(Code101Record{1, "a", "b", "c"}), frame("1#ka\rb\rc\r")},
        {102, bytesOf(Code102Record{}), frame("8;4;4#f" + repeated("\r", 20) + repeated("0/", 23) + "\r\r\r")},
        {102, bytesOf(Code102Record{9, "a", "b", "z", {"l"}, "e", "f", {150}, "u", "v", "w"}),
         frame("8;4;4#fa\rb\rl" + repeated("\r", 16) + "e\rf\r1.50/" + repeated("0/", 22) + "u\rv\rw\rz\r")},
        {103, period, frame("24;01;;24;01;31;1#o\x92\rb\r")},
        {104, period, frame("1#o10/20/\x92\rb\r")},
        {104, bytesOf(Code103Record{}), frame("0#o//")},
        {105, range, frame("4$oa\r\r\x92/")},
        {106, range, frame("4$o3000000000/-2/\x92/")},
        {107, "", frame("3$o")},
        {108, bytesOf(Code108Record{"a", "b"}), frame("0#ta\rb\r")},
        {108, bytesOf(Code108Record{}), frame("0#t")},
        {109, bytesOf(Code109Record{1, 2, "a", ""}), frame("@PR1/2/a\r\r")},
        {110, bytesOf(Code110Record{9, 1, 2, "", "b"}), frame("@PMR1/2/\rb\r")},
        {111, lists,
         frame("1;2;2;212;5;7#ma\rb\rc\rd\re\ri\rj\rk\rl\rm\r0.01/0.02/0.03/0.04/0.05/1/2/3/4/5/6/7/8/u\rv\rw\r")},
        {111, bytesOf(Code111Record{40, -1, 18}),
         frame("40;-1;18;212" + repeated(";0", 16) + ";;#m" + repeated("\r", 5 + 16 + 32) +
               repeated("0/", 5 + 17 + 33 + 1) + "\r\r\r")},
        {112, cash, frame("1#i123.45/\x92\r")},
        {113, cash, frame("1#d123.45/\x92\r")},
        {500, cashier, frame("1#p\x92\r\r")},
        {501, cashier, frame("0#q\x92\r\r")},
        {502, "", frame("1#p")},
    };
}

std::vector<FrameCase> printouts() {
    // Code 601 skips the empty lines, so only the second and the fourth go out. Code 602 goes by
    // its count of 2 and keeps the empty text, but not the "-" after it.
    const std::string full = bytesOf(PrintoutRecord{
        200, 2, 3, 4, 5, 6, 7, 8, 9, {"", "\xB3", "", "z"}, 10, 2, {"x", "", "-"}, "end", "\xB3\r", 1, 7, 5, 9});
    const std::string bare = bytesOf(PrintoutRecord{.printoutNumber = 200, .headerText = "-", .headerMode = 2});
    // The header text keeps its \xB3 unconverted, though its \r still becomes a space. In the bare
    // record, with header mode 2, the "-" is not sent and the last parameter stays empty.
    return {
        {600, full, frame("0;200;2;4;1;7$w\xB3 \r")},
        {600, bare, frame("0;200;0;0;2;$w\r")},
        {601, full, frame("200;3;5;6;7;8;9$w\x92\rz\r")},
        {602, full, frame("1;200;10;2;5$wend\rx\r\r;9")},
        {602, bare, frame("1;200;0;0$w")},
    };
}

std::vector<FrameCase> lines() {
    // The count goes out unchanged, but the texts sent stay between none and the three that the
    // record holds: -1 sends none of them and 5 sends all three.
    const auto begin = [](int32_t count) { return bytesOf(ReceiptBeginRecord{count, {"a", "b", "c"}, 7, "\xB3"}); };
    // The quantity has eight decimals, so 250000000 is 2.50000000. The case with a discount uses
    // $l instead of ^l, and adds the form as a fourth parameter and the discount with its two
    // texts at the end.
    const auto sale = [](int32_t form, int64_t discount) {
        return bytesOf(
            SaleLineRecord{1, 2, 3, form, "\xB3", "d", 250000000, "", "A", "", 400, 1000, discount, "off", "x"});
    };
    const std::string numbered = bytesOf(Code207Record{150, 2, 9, 100000000});
    // The text is filled to its last byte and has no terminator. It must come out empty, without
    // reading on into the next field and without falling back on the quantity.
    SaleLineRecord overlong{.quantity = 1, .unit = "kg"};
    std::ranges::fill(overlong.quantityText, '1');
    // Control characters inside a text become spaces, so that a name holding ESC or \r cannot end
    // its field or its frame early. The quantity text and the rate letter keep \xB3 as it is,
    // while the name and the unit are converted. An eleven-character text in code 210 comes out
    // empty rather than cut, and the quantity 1 does not replace it. Code 218 adds its two amounts
    // in the case with 4 and 5 but not in the one with zeros.
    return {
        {200, begin(2), frame("0;2;0;1;7$ha\rb\r\x92\r")},
        {200, begin(-1), frame("0;-1;0;1;7$h\x92\r")},
        {219, begin(5), frame("1;5;0;1;7$ha\rb\rc\r\x92\r")},
        {201, sale(0, 0), frame("1;2;3^l\x92\rd\r2.50000000\rA/4/10/")},
        {201, sale(1, 50), frame("1;2;3;1$l\x92\r2.50000000\rA/4/10/0.50/off\rx\r")},
        {301, sale(2, 0), frame("1;2;3^l\x92\r2.50000000\rA/4/10/")},
        {201, bytesOf(SaleLineRecord{.quantityText = "123456789\xB3", .rateLetter = "\xB3", .unit = "\xB3"}),
         frame("0;0;0^l\r\r123456789\xB3 \x92\r\xB3/0/0/")},
        {201, bytesOf(overlong), frame("0;0;0^l\r\r kg\r/0/0/")},
        {201, bytesOf(SaleLineRecord{.name = "a\x1B\\\x1BP0$e\r9", .quantityText = "1\r", .rateLetter = "\x1B"}),
         frame("0;0;0^la \\ P0$e 9\r\r1 \r /0/0/")},
        {217, bytesOf(ShortSaleLineRecord{1, 42, 9, "3", 100, 300}), frame("1$l42\r3\rP/1/3/")},
        {204, bytesOf(Code204Record{1, "\xB3", 0}), frame("1$n\x92\r0/")},
        {205, bytesOf(Code205Record{1, 2, 3, 9, 100, 250, "t"}), frame("1;2;3$L1/2.50/t\r")},
        {206, bytesOf(Code206Record{1, 2, 100, 250, "t"}), frame("1;2$Y1/2.50/t\r")},
        {207, numbered, frame("6$d1.50/2\r1\r")},
        {208, numbered, frame("7$d1.50/2\r1\r")},
        {209, numbered, frame("10$d1.50/2\r1\r")},
        {210, bytesOf(Code207Record{150, 2, 9, 1, "12345678901"}), frame("11$d1.50/2\r\r")},
        {212, bytesOf(Code212Record{1, 2, 100, "t"}), frame("1;2$b1/t\r")},
        {216, bytesOf(Code216Record{0, "\xB3", "\xB3\r", 100, 250}), frame("0;@z\x92\r\xB3 \r1/2.50/")},
        {218, bytesOf(Code218Record{"t", 0, 4, 5, 6}), frame("@et\r")},
        {218, bytesOf(Code218Record{"t", 1, 4, 5, 6}), frame("1;@et\r")},
        {218, bytesOf(Code218Record{"t", 3, 4, 5, 6}), frame("3;4;5;@et\r6/5/")},
        {218, bytesOf(Code218Record{"t", 3, 0, 0, 6}), frame("3;0;0;@et\r")},
    };
}

// The whole numbers run from 1 to 8 and the amounts from 100 to 900, so the frame must count up
// without a gap in both places. leadingText stands last in the record but first among the texts
// sent.
constexpr ExtendedReceiptEndRecord extendedEnd{
    .adjustmentKind = 1,
    .endParameter2 = 2,
    .endParameter3 = 3,
    .endParameter4 = 4,
    .endParameter5 = 5,
    .lines6Present = 6,
    .lines10Present = 7,
    .endParameter8 = 8,
    .total = 100,
    .adjustmentValue = 200,
    .endAmount3 = 300,
    .endAmount4 = 400,
    .endAmount5 = 500,
    .endAmount6 = 600,
    .endTexts = {"a", "b", "c", "d", "e", "f", "g", "h"},
    .lines6Sum = 700,
    .lines10Sum = 800,
    .endAmount9 = 900,
    .leadingText = "L",
};

// A "-" or a 9 stands just beyond each count, and must not be sent.
Code213Record endWithLists(int32_t variant) {
    // Variant 0 sends the lists in full. Variant 3 sends 1 in place of the count of lines6, 0 for
    // the entries and no list texts, and puts the sum of the lines6 amounts at the end: 600 + 700
    // gives 13. The alternative third text is used because endText3 is empty.
    return {
        .endLineCount = 2,
        .endVariant = variant,
        .endParameter3 = 3,
        .endParameter4 = 4,
        .adjustmentKind = 5,
        .lines6Count = 2,
        .lines10Count = 1,
        .endParameter8 = 8,
        .entryCount = 1,
        .endParameter10 = 10,
        .endParameter11 = 11,
        .entryNumbers = {12, 9},
        .endText1 = "a",
        .endText2 = "b",
        .endLines = {"x", "y", "-"},
        .entryTexts = {"E", "-"},
        .lines6Numbers = {"n", "o", "-"},
        .lines6Quantities = {"q", "r", "-"},
        .lines10Numbers = {"N", "-"},
        .lines10Quantities = {"Q", "-"},
        .total = 100,
        .endAmount2 = 200,
        .adjustmentValue = 300,
        .endAmount4 = 400,
        .entryAmounts = {900, 9},
        .endAmount5 = 500,
        .lines6Amounts = {600, 700, 9},
        .lines10Amounts = {-800, 9},
        .endText3Alternative = "alt",
    };
}

std::vector<FrameCase> closings() {
    const std::string end = bytesOf(ReceiptEndRecord{1, 1050, 7, 2, "c", {"x", "y", "z"}, "", 100, 1000, 300});
    const std::string extended = bytesOf(extendedEnd);
    const std::string extendedContent = "5;0;1;1;2;3;4;5;6;7;8$xL\ra\rb\rc\rd\re\rf\rg\rh\r1/2/3/4/5/6/7/8/9/";
    // In the case with number 15 that number is the first text, and in the one with number 0 the
    // record's last text, F/1, takes its place.
    const auto invoice = [](int32_t count, int32_t number) {
        return bytesOf(
            InvoiceBeginRecord{count, 3, 5, number, 4, 6, 7, {"x", "y"}, "a", "b", "INNA", "d", "e", "f", "g", "F/1"});
    };
    // The percent 1050 goes out as 10.50. Code 213 with wild counts stops at 16 entries and at 32
    // lines, each line with two texts and one amount, and unlike code 111 it adds no empty
    // parameters for the entries beyond. When both third texts are filled, endText3 wins over the
    // alternative. An invoice count of 12 is sent as it is, with empty texts after x and y.
    return {
        {202, end, closing("1;10.50;7;0;2;0$ec\rx\ry\rz\r1/10/3/")},
        {306, bytesOf(ReceiptEndRecord{.endParameter = 1, .total = 1000}), closing("1;0;0;0;0;0$e\r0/10/0/")},
        {211, extended, closing(extendedContent)},
        {307, extended, closing(extendedContent)},
        {203, bytesOf(ReceiptCancelRecord{}), frame("0$e")},
        {203, bytesOf(ReceiptCancelRecord{"a", "b"}), frame("0$ea\rb\r")},
        {213, bytesOf(endWithLists(0)),
         closing("2;0;3;4;5;2;1;8;1;10;11;12;$ya\rb\ralt\rx\ry\rE\rn\ro\rq\rr\rN\rQ\r1/2/3/4/9/5/6/7/-8/")},
        {213, bytesOf(endWithLists(3)), closing("2;3;3;4;5;1;1;8;0;10;11;$ya\rb\ralt\r\r\r\r\r1/2/3/4/5/13/")},
        {213,
         bytesOf(Code213Record{
             .lines6Count = 40, .lines10Count = -1, .entryCount = 20, .endText3 = "t", .endText3Alternative = "-"}),
         closing("0;0;0;0;0;40;-1;0;20;0;0;" + repeated("0;", 16) + "$y\r\rt\r" + repeated("\r", 16 + 64) +
                 repeated("0/", 5 + 16 + 32))},
        {700, bytesOf(Code700Record{5}), frame("28;5$z")},
        {300, invoice(2, 15), frame("1;2;1;3;4;0;5;0;0;6;7$h15\rx\ry\ra\rb\rINNA\rd\re\rf\rg\r")},
        {308, invoice(12, 0), frame("0;12;1;3;4;0;5;0;0;6;7$hF/1\rx\ry\r\r\r\r\r\r\ra\rb\rINNA\rd\re\rf\rg\r")},
        {302, bytesOf(InvoiceEndRecord{1, 2, 1, 7, 8, 3, 9, "c", {"x", "-"}, {"t", "u", "v"}, 100, 1000, -300}),
         closing("1;2;1;0;3;1;7;8;9$ec\rx\rt\ru\rv\r1/10/-3/")},
        {303,
         bytesOf(
             Code303Record{1, 2, 3, 4, "\xB3", "", "s", 8, 9, 10, 11, 12, {"a", "b", "c", "d", "e", "f", "g", "h"}}),
         frame("1;2;3;4;\x92;;s;8;9;10;11;12@ca\rb\rc\rd\re\rf\rg\rh\r")},
    };
}

// Each table is a single parameter, so all its cases run within one test.
INSTANTIATE_TEST_SUITE_P(Documents, SentFrames, testing::Values(reports(), printouts(), lines(), closings()));

using Printouts = PrinterTest;

TEST_F(Printouts, SendTheHeaderTextAsGivenAlsoWhenTextsAreUtf8) {
    ASSERT_EQ(run(QREL_TEXTS_ARE_UTF8), 0);
    PrintoutRecord record{.lines = {"ł"}, .headerText = "ł", .headerMode = 1};
    EXPECT_EQ(run(QREL_PRINTOUT_BEGIN, record), 0);
    EXPECT_EQ(run(QREL_PRINTOUT_LINES, record), 0);
    // The header goes out as the two UTF-8 bytes it came in, while the line is converted to the
    // printer's single byte \x92.
    EXPECT_EQ(sent(), frame("0;0;0;0;1;$w\xC5\x82\r") + frame("0;0;0;0;0;0;0$w\x92\r"));
}

using Reports = PrinterTest;

TEST_F(Reports, WithAWildItemCountAreRefused) {
    // A count slightly too high is filled up with empty parameters, as with 18 in the table above.
    // This one would need some two thousand million of them, so the call must fail before anything
    // is sent.
    EXPECT_EQ(run(QREL_REPORT_WITH_LISTS, Code111Record{.itemCount = INT32_MAX}), -1);
    EXPECT_EQ(sent(), "");
}

}  // namespace
}  // namespace quorel
