#include <algorithm>
#include <initializer_list>

#include "online_driver/printer_fixture.hpp"

namespace quorel {
namespace {

/// Bytes at an offset of a record.
struct Field {
    size_t offset;
    std::string bytes;
};

Field ints(size_t offset, std::initializer_list<int32_t> values) {
    Field field{offset};
    for (const int32_t value : values) {
        field.bytes += bytesOf(value);
    }
    return field;
}

Field wide(size_t offset, int64_t value) {
    return {offset, bytesOf(value)};
}

Field text(size_t offset, std::string value) {
    return {offset, value + '\0'};
}

std::string xs(size_t count) {
    return std::string(count, 'x');
}

struct AnswerCase {
    int code;
    std::string answer;
    /// Every other byte must stay as it was.
    std::vector<Field> written;
    std::vector<Field> given = {};
    int size = 0;
};

class Answers : public PrinterTest {
protected:
    void expectRead(const AnswerCase& answerCase, int result = 0) {
        std::string record(sizeof(Code86Record) + 64, '\xEE');
        apply(answerCase.given, record);
        std::string expected = record;
        apply(answerCase.written, expected);

        SCOPED_TRACE("code " + std::to_string(answerCase.code) + ": " + answerCase.answer.substr(0, 60));
        printerSends(answerCase.answer);
        EXPECT_EQ(qrel_ioctrl(answerCase.code, record.data(), answerCase.size, 0), result);
        const auto firstDifference = std::ranges::mismatch(record, expected).in1;
        EXPECT_EQ(firstDifference, record.end()) << "at offset " << firstDifference - record.begin();
    }

private:
    static void apply(const std::vector<Field>& fields, std::string& record) {
        for (const Field& field : fields) {
            record.replace(field.offset, field.bytes.size(), field.bytes);
        }
    }
};

// One usual answer for every reader that passes over unsolicited frames.
std::vector<AnswerCase> usualAnswers() {
    const std::string totals =
        "2#X1;2;3;4;77;6;7;8;9/23.00/8.00/5/0.00/1.01/1.02/1.03/17/"
        "1.00/2.50/0.00/0.00/0.00/0.00/42949673.00/9.99/ABC0123456789XY";
    const std::vector<Field> totalsFields = {ints(0, {1, 2, 3, 4, 6, 7, 8, 9, 2300, 800, 5, 0, 101, 102, 103, 17}),
                                             ints(64, {100, 250, 0, 0, 0, 0, 4, 999}), text(96, "ABC0123456789")};
    const std::string tenNumbers = "10/11/12/13/14/15/16/17/18/19/";
    const auto ten = [](size_t offset) { return ints(offset, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}); };
    return {
        {7, bareFrame("#RABC-100\r01.02"), {text(0, "ABC-100"), text(100, "01.02")}},
        {9, frame(totals), totalsFields},
        {27, frame(totals), totalsFields},
        {11, bareFrame("1#E1037"), {ints(0, {1037})}},
        {13, frame("1#C24;5;6;7;8;9/"), {ints(0, {24, 5, 6, 7, 8, 9})}},
        {15, frame("50$IUSB\r"), {ints(0, {50}), text(4, "USB")}},
        {17, frame("#Xabcdefg/b/-3/4/5/6/"), {text(0, "abcde"), text(6, "b"), wide(32, -3), ints(40, {4, 5, 6})}},
        {19, frame("#LOGentry\r8/"), {ints(0, {8}), text(94, "entry")}},
        {21, frame("?PROCa\rb\r3/4/"), {text(0, "a"), text(25, "b"), ints(52, {3, 4})}},
        {29, frame("1#Ca\\b/"), {text(1024, frame("1#Ca\\b/").substr(0, 12))}},
        {31, frame("@s1;2;3;80C080A5"), {ints(0, {1, 2, 3, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0})}},
        {36, frame("^f9/7/x/y/a1b2c3/"), {ints(260, {7}), text(264, "a1b2")}},
        {43, frame("$I1/2/3/4/5/6/7/8/9/"), {ints(0, {1, 2, 3, 4, 5, 6, 7, 8, 9})}},
        {47, frame("#X/2/3/t\r"), {wide(0, -1), ints(8, {2, 3}), text(16, "t")}},
        {49,
         frame("@PMD1/2/3/4/-5/" + xs(1100) + "\rt\r"),
         {ints(0, {1, 2, 3, 4}), wide(16, -5), text(24, xs(1023)), text(1048, "t")}},
        {52, frame("3?EPARa/b\r1/2/3/c\r4/"), {text(4, "a/b"), ints(208, {1, 2, 3}), text(220, "c")}, {ints(0, {0})}},
        {53,
         frame("$I" + xs(70) + "\rb\rc\rd\re\r1/2/3/4/"),
         {text(0, xs(59)), text(60, "b"), text(160, "c"), text(260, "d"), text(360, "e"), ints(460, {1, 2, 3, 4})}},
        {54,
         frame("$I1/2/3/a\rb\r" + tenNumbers + "c\rd\re\r"),
         {ints(0, {1, 2, 3}), text(12, "a"), text(42, "b"), ten(72), text(112, "c"), text(132, "d"), text(152, "e")}},
        {55, frame("$Ia\rb/c;d\r"), {text(0, "a"), text(20, "b"), text(40, "c"), text(60, "d")}},
        {56, frame("$Ia\r1/2/3/4/5/"), {text(0, "a"), ints(20, {1, 2, 3, 4, 5})}},
        {57, frame("$I +12kg/"), {ints(0, {12})}},
        {59, frame("$I-12/"), {ints(0, {-12})}},
        {58, frame("$I1/2/3/4/5/6/"), {ints(0, {1, 2, 3, 4, 5, 6})}},
        {60,
         frame("$I1/2/3/a\r" + xs(25) + '\r' + tenNumbers + "c\rd\re\rf\rg\r"),
         {ints(0, {1, 2, 3}), text(12, "a"), text(42, xs(19)), ten(64), text(104, "c"), text(124, "d"), text(144, "e"),
          text(164, "f"), text(184, "g")}},
        {61, frame("$I" + tenNumbers + "a/b;c" + xs(40) + '\r'), {ten(0), text(40, "a/b;c" + xs(24))}},
        {62, frame("$I1/2/3/4/5/6/7/"), {ints(0, {1, 2, 3, 4, 5, 6, 7})}},
        {64,
         frame("$I5/ABC/DEF/G/g\rH\r1/2/3/"),
         {ints(0, {5}), text(4, "ABC"), text(23, "DEF"), text(37, "G/g"), text(53, "H"), ints(76, {1, 2, 3})}},
        {66, frame("?SERW4/\x92/;\\" + xs(400) + '\r'), {ints(0, {4}), text(4, "\x92/;\\" + xs(295))}},
        {69,
         frame("?usbAAAAAA\rB\rC\rD\r5/6/p/q/r/s/"),
         {text(4, "AAAA"), text(14, "B"), text(9, "C"), text(19, "D"), ints(24, {5, 6}), text(32, "p"), text(36, "q"),
          text(40, "r"), text(44, "s")}},
        {72, frame("?e1/2/"), {ints(0, {1, 2})}},
        {74, frame("$G7/abc/"), {text(61, "ab"), ints(64, {7})}},
        {78, frame("^ta/b/c/d\re\r"), {text(0, "a"), text(3, "b"), text(6, "c"), text(9, "d"), text(40, "e")}},
        {85, frame("?EMFa/" + xs(250) + "\r1/2/"), {text(8, "a/" + xs(198)), ints(212, {1, 2})}},
        {87, frame("!e1/2/3/4/5/6/a/b\r"), {ints(8, {2, 3, 1, 4, 5, 6}), text(32, "a/b")}},
        {89, frame("?EDB1/2/3/"), {ints(4, {1, 2, 3})}, {ints(0, {0})}},
        {89, frame("0?EDB1/2/3/"), {ints(4, {1, 2}), ints(16, {3, 0})}, {ints(0, {1})}},
        {93, frame("?EPNG1/2/3/"), {ints(0, {1, 2, 3})}},
    };
}

std::vector<AnswerCase> singleFrameAnswers() {
    return {
        {403, bareFrame("123456#Zab#Z$h/1"), {text(4, "1234"), text(9, "$h/1")}},
        {503, frame("#Z1#PABC\r12\r3\r"), {text(0, "ABC"), text(33, "12"), ints(44, {3})}},
    };
}

TEST_F(Answers, FillExactlyTheirFields) {
    for (const auto& answers : {usualAnswers(), singleFrameAnswers()}) {
        for (const AnswerCase& answerCase : answers) {
            expectRead(answerCase);
        }
    }
}

TEST_F(Answers, AreFoundBehindUnsolicitedFrames) {
    for (AnswerCase answerCase : usualAnswers()) {
        answerCase.answer.insert(
            0, frame("0#Z$h") + answerCase.answer.substr(0, answerCase.answer.size() - 2) + "#Z\x1B\\");
        expectRead(answerCase);
    }
    expectRead({503, frame("0#Z$h") + frame("#PA\rB\r1\r"), {}}, -1);
}

TEST_F(Answers, ThatAreCutOffMissingOrForeignLeaveTheRecordAlone) {
    for (const auto& answers : {usualAnswers(), singleFrameAnswers()}) {
        for (const AnswerCase& whole : answers) {
            expectRead({whole.code, whole.answer.substr(0, whole.answer.size() - 1), {}, whole.given}, -1);
            expectRead({whole.code, "", {}, whole.given}, -1);
            if (whole.code != QREL_READ_RAW_FRAME && whole.code != QREL_READ_ERROR_REPORT) {
                expectRead({whole.code, frame("1#Q1/2/3/"), {}, whole.given}, -1);
            }
            EXPECT_EQ(run(whole.code), -1) << "no record for code " << whole.code;
        }
    }
}

TEST_F(Answers, WithAFieldThatIsNoNumberFailAsAWhole) {
    for (const std::string field : {"x", "-", " ", "2147483648"}) {
        expectRead({13, frame("#C1/2/" + field + "/4/5/6/"), {}}, -1);
    }
    expectRead({9, frame("#X1;2;3;4;x;"), {}}, -1);
    expectRead({9, frame("#X1;2;3;4;5;6;7;8;9;92233720368547758.08/"), {}}, -1);
}

TEST_F(Answers, ReadMissingFieldsAsMinusOneOrEmpty) {
    for (const auto& framed : {frame, bareFrame}) {
        expectRead({56, framed("$Iabc\r"), {text(0, "abc"), ints(20, {-1, -1, -1, -1, -1})}});
        expectRead({55, framed("$Ia\r"), {text(0, "a"), text(20, ""), text(40, ""), text(60, "")}});
        expectRead({15, framed("$I"), {ints(0, {50}), text(4, "")}});
        expectRead({7, framed("#RABC/"), {text(0, "ABC"), text(100, "")}});
        expectRead({66, framed("?SERW4/no end"), {ints(0, {4}), text(4, "")}});
    }
    expectRead({72, bareFrame("?e1/23"), {ints(0, {1, 23})}});
    expectRead({11, bareFrame("#E99"), {ints(0, {99})}});
}

TEST_F(Answers, CutAnOpenTextToTheStatedSize) {
    const std::string line = xs(600) + '\r';
    expectRead({19, frame("#LOG" + line + "1/"), {ints(0, {1}), text(94, xs(5))}, {}, 100});
    expectRead({19, frame("#LOG" + line + "1/"), {ints(0, {1}), text(94, xs(600))}, {}, 1000});
    expectRead({19, frame("#LOG" + line + "1/"), {ints(0, {1}), text(94, xs(255))}, {}, 94});
    expectRead({47, frame("#X1/2/3/" + line), {wide(0, 1), ints(8, {2, 3}), text(16, "")}, {}, 17});
    expectRead(
        {49, frame("@PMD1/2/3/4/5//" + line), {ints(0, {1, 2, 3, 4, 5, 0}), text(24, ""), text(1048, "x")}, {}, 1050});
    expectRead(
        {78, frame("^t////" + line), {text(0, ""), text(3, ""), text(6, ""), text(9, ""), text(40, xs(3))}, {}, 44});
    expectRead({403, bareFrame("1#Z#Z" + line), {text(4, "1"), text(9, xs(2))}, {}, 12});
}

TEST_F(Answers, OfGreatLengthAreCut) {
    expectRead({87, frame("!e0/2/3/4/5/6/" + xs(300000) + '\r'), {ints(8, {2, 3, 0, 4, 5, 6}), text(32, xs(262143))}});
    expectRead({29, bareFrame(xs(5000)), {text(1024, "\x1BP" + xs(4093))}});
    expectRead(
        {503, frame("#P" + xs(40) + '\r' + xs(20) + "\r\r"), {text(0, xs(32)), text(33, xs(10)), ints(44, {-1})}});
}

TEST_F(Answers, OfEparHaveTheNumbersOfTheKindThatThePrinterNames) {
    const auto expectKind = [&](std::string before, int32_t kind, Field numbers, Field more = {}) {
        expectRead({52,
                    frame(before + "?EPAR" + xs(250) + "\r1/2/3/" + xs(70) + "\r10/11/12/13/14/15/16/17/18/19/"),
                    {ints(0, {kind}), text(4, xs(200)), ints(208, {1, 2, 3}), text(220, xs(64)), numbers, more},
                    {ints(0, {2})}});
    };
    expectKind("1", 1, ints(288, {10, 11, 12, 13}));
    expectKind("2", 2, ints(288, {10, 11, 12, 13}), ints(308, {14, 15, 16, 17, 18}));
    expectKind("13", 3, ints(288, {10, 11, 12, 13, 19, 14, 15, 16, 17, 18}));
    expectKind("7", 7, {});
    expectKind("2;", 0, {});
}

TEST_F(Answers, MayEndEarlyByWhatTheySay) {
    expectRead({87, frame("!e2/3/4/"), {ints(16, {2})}});
    expectRead({89, frame("4?EDB1/2/3/"), {ints(20, {4})}, {ints(0, {2})}});
    expectRead({89, frame("?EDB1/2/3/"), {}, {ints(0, {1})}});
    expectRead({89, frame("#Q"), {}, {ints(0, {5})}});
    expectRead({403, bareFrame("12#Zab"), {text(4, "12")}}, -1);
}

TEST_F(Answers, OfTheExtendedStatusRepeatAPairThatDoesNotParse) {
    expectRead({31, bareFrame("@s1;2;3;zz40zz"), {ints(0, {1, 2, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0})}});
    expectRead({31, bareFrame("@s1;2;3;000080A"), {ints(0, {1, 2, 3, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0})}});
    expectRead({31, bareFrame("@s1;2;3;"), {ints(0, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0})}});
}

TEST_F(Answers, ToAStatusByteAreDecodedAlsoBehindFrames) {
    const std::string frames = frame("1#Cp/t/") + frame("0#Z");
    expectRead({3, "\x74", {ints(0, {1, 0, 0, 1})}});
    expectRead({3, "\x72", {ints(0, {0, 1, 0, 1})}});
    expectRead({3, frames + "\x71", {ints(0, {0, 0, 1, 1})}});
    expectRead({5, "\x64", {ints(0, {0, 1, 0, 0})}});
    expectRead({5, "\x6A", {ints(0, {1, 0, 1, 0})}});
    expectRead({5, frames + "\x61", {ints(0, {0, 0, 0, 1})}});
}

TEST_F(Answers, ToAStatusByteAreNeverMadeOfNoise) {
    expectRead({3, "\x7F", {ints(0, {0, 0, 0, 0})}});
    expectRead({3, "\x64", {ints(0, {0, 0, 0, 0})}});
    expectRead({3, frame("#Z"), {}}, -1);
    expectRead({3, frame("#Z") + "\x7F", {}}, -1);
    expectRead({5, "\x74", {}}, -1);
    expectRead({5, "\x5Fnoise", {}}, -1);
    expectRead({5, "", {}}, -1);
}

}  // namespace
}  // namespace quorel
