/*
 * Exercises the line-based data files: opening and closing, the marks in front of lines, the
 * length limits, and the splitting of lines into tab-separated fields. Writers put a mark such as
 * $ or # in front and CR LF behind; readers look for their mark and strip both. The handle decides
 * what is counted, because only the files registered as the run's input or output change the
 * global counters and place.
 */
#include <gmock/gmock.h>

#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/file_access.hpp"
#include "legacy/files/exchange/line_fields.hpp"
#include "platform/file_handle.hpp"
#include "platform/path_text.hpp"
#include "platform/system_calls.hpp"
#include "support/temp_folder.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;

// The counters and handles are global, so they are reset on both sides of a test. The destructor
// closes the file before the members are destroyed, and thus before the temporary folder goes.
class DataFiles : public testing::Test {
protected:
    DataFiles() { resetDataFileState(); }

    ~DataFiles() override {
        ZamknieciePliku(&handle);
        resetDataFileState();
    }

    // The mode is a plain int so that a test can also pass a number that is no mode, such as 77.
    int open(int mode) {
        ZamknieciePliku(&handle);
        OtwartoPlik(&handle, platform::pathToText(path), static_cast<MozliweTrybyOtwarciaPliku>(mode));
        return handle;
    }

    int openWith(std::string_view content) {
        test::writeFile(path, content);
        return open(MORWICK_FILE_READ);
    }

    /// Every data line up to the end of the file, with "refused" for each that gave error 1.
    std::vector<std::string> dataLinesOf(std::string_view content) {
        openWith(content);
        std::vector<std::string> lines;
        std::string line = "stale";
        unsigned char error = 9;
        // False with error 0 is the end of the file, while false with another error is a refused
        // line, after which reading goes on. The starting values "stale" and 9 show that the
        // reader sets both itself.
        while (OdczytanoZPlikuLinieDanych(handle, line, &error) || error != 0) {
            lines.push_back(error == 1 ? "refused" + line : line);
        }
        EXPECT_EQ(line, "");
        return lines;
    }

    test::TempFolder folder;
    // Its initializer uses the folder, so it has to be declared after it.
    std::filesystem::path path = folder / "data.txt";
    int handle = -1;
};

TEST_F(DataFiles, HostWritesAFileAndReadsItBack) {
    open(MORWICK_FILE_WRITE);
    std::string line = "A\tB";
    // Five bytes are just enough: three characters, the $ that the call puts in front, and the
    // final null.
    char text[5] = "1\t2";
    EXPECT_TRUE(ZapisanoDoPlikuNaglowek(handle));
    EXPECT_TRUE(ZapisanoDoPlikuLinieDanych(handle, line));
    EXPECT_TRUE(ZapisanoDoPlikuLinie(handle, ";note"));
    EXPECT_TRUE(ZapisanoDoPlikuLinieDanych_c(handle, text));
    EXPECT_EQ(ZamknieciePliku(&handle), -1);
    EXPECT_EQ(handle, -1);
    // Writing a data line changes the caller's text too: the mark stays in it.
    EXPECT_EQ(line, "$A\tB");
    EXPECT_STREQ(text, "$1\t2");
    EXPECT_EQ(test::readFile(path), "#\r\n#\r\n#\r\n$A\tB\r\n;note\r\n$1\t2\r\n");

    open(MORWICK_FILE_READ);
    unsigned char error = 9;
    for (int header = 0; header < 3; ++header) {
        EXPECT_TRUE(OdczytanoZPlikuLinieNaglowka(handle, line, &error));
    }
    EXPECT_TRUE(OdczytanoZPlikuLinieDanych(handle, line, &error) && line == "A\tB");
    EXPECT_TRUE(OdczytanoZPlikuKonkretnaLinie(handle, ';', line, &error) && line == "note");
    EXPECT_EQ(Moje_feof(handle), 0);
    EXPECT_TRUE(OdczytanoZPlikuLinieDanych(handle, line, &error) && line == "1\t2");
    EXPECT_EQ(Moje_feof(handle), 1);
    EXPECT_EQ(error, 0);
}

TEST_F(DataFiles, ClosingAFileCommitsItWhileItIsOpen) {
    open(MORWICK_FILE_WRITE);
    ASSERT_TRUE(ZapisanoDoPlikuLinie(handle, "x"));
    // Taking the count here empties it, so the 1 below belongs to the closing alone.
    platform::fileCommits.take();
    EXPECT_EQ(ZamknieciePliku(&handle), -1);
    EXPECT_EQ(platform::fileCommits.take(), 1u);
}

TEST_F(DataFiles, ModeDecidesWhereAWriteLands) {
    // Mode 0 only reads, 1 empties the file, 2 appends, and 3 writes over the start: "x", CR and
    // LF take the place of "old". With 77 nothing is written.
    const std::pair<int, std::string> cases[] = {
        {0, "old text"}, {1, "x\r\n"}, {2, "old textx\r\n"}, {3, "x\r\n text"}, {77, "old text"}};
    for (const auto& [mode, expected] : cases) {
        test::writeFile(path, "old text");
        EXPECT_EQ(ZapisanoDoPlikuLinie(open(mode), "x"), expected != "old text");
        EXPECT_EQ(ZamknieciePliku(&handle), -1);
        EXPECT_EQ(test::readFile(path), expected);
    }
}

// A lone CR, a lone LF and the byte 1A are part of the text. An empty line and a comment are
// skipped, a bare $ is an empty data line, and a header line is refused where data is wanted. The
// last line counts without its CR LF and keeps the CR it has.
TEST_F(DataFiles, OnlyCrLfEndsALine) {
    EXPECT_THAT(dataLinesOf("$a\rb\nc\x1A\r\n$a\r\r\n\r\n;x\r\n$\r\n#header\r\n$last\r"),
                ElementsAre("a\rb\nc\x1A", "a\r", "", "refused", "last\r"));
}

// A line may have 4096 characters with its mark, so $ and 4095 pass and one more is refused. The
// rest of such a line is consumed with it; otherwise "$tail" would come back as a line of its own.
TEST_F(DataFiles, OverlongLineIsRefusedAndConsumed) {
    const std::string longest(4095, 'x');
    const std::string straddling(510, 'x');  // its CR and LF come in different reads
    EXPECT_THAT(
        dataLinesOf('$' + longest + "\r\n$x" + longest + "\r\n$" + longest + "$tail\r\n$" + straddling + "\r\n$z"),
        ElementsAre(longest, "refused", "refused", straddling, "z"));
}

TEST_F(DataFiles, LongTextIsWrittenWholeOrNotAtAll) {
    open(MORWICK_FILE_WRITE);
    std::string full(4095, 'x');
    // With 4095 characters there is no room left for the mark, so nothing is written. The
    // std::string variant has no such limit and takes 8190.
    EXPECT_FALSE(ZapisanoDoPlikuLinieDanych_c(handle, full.data()));
    EXPECT_TRUE(ZapisanoDoPlikuLinie(handle, full + full));
    EXPECT_EQ(test::readFile(path), full + full + "\r\n");
}

TEST_F(DataFiles, FailedOpenFailsEverythingAfterIt) {
    EXPECT_EQ(open(MORWICK_FILE_READ), -1);
    EXPECT_FALSE(OtwartoPlik(&handle, platform::pathToText(folder.path()), MORWICK_FILE_READ));
    EXPECT_FALSE(OtwartoPlik(nullptr, platform::pathToText(path), MORWICK_FILE_WRITE));
    std::string line;
    unsigned char error = 9;
    EXPECT_FALSE(ZapisanoDoPlikuNaglowek(handle));
    EXPECT_FALSE(ZapisanoDoPlikuLinieDanych(handle, line));
    EXPECT_FALSE(ZapisanoDoPlikuLinieDanych_c(handle, nullptr));
    EXPECT_FALSE(OdczytanoZPlikuLinieDanych(handle, line, nullptr));
    EXPECT_FALSE(OdczytanoZPlikuLinieDanych(handle, line, &error));
    // Error 0 on a handle that is not open lets a loop like the one in dataLinesOf end.
    EXPECT_EQ(error, 0);
    EXPECT_EQ(InputLineNumber, 0U);
    EXPECT_EQ(Moje_feof(handle), 1);

    // A number that was never opened is left as it is, not set to -1.
    int neverOpened = 999;
    EXPECT_EQ(ZamknieciePliku(&neverOpened), 999);
}

TEST_F(DataFiles, InputFileIsCountedAndItsLastFieldRemembered) {
    InputFileHandle = openWith("#1\r\n#2\r\n$early\r\n#3\r\n;note\r\n$a\tb\r\n");
    std::string line;
    unsigned char error = 0;
    for (const auto read : {OdczytanoZPlikuLinieNaglowka, OdczytanoZPlikuLinieNaglowka, OdczytanoZPlikuLinieDanych,
                            OdczytanoZPlikuLinieNaglowka, OdczytanoZPlikuLinieDanych}) {
        ASSERT_TRUE(read(handle, line, &error));
    }
    NapisZawieraDana("A\tB", 2, line);
    NapisZawieraDana("another\ttext", 1, line);
    // The skipped comment counts as a line, which makes 6. "$early" is no counted data line, since
    // only two headers came before it.
    EXPECT_EQ(InputLineNumber, 6U);
    EXPECT_EQ(InputDataLineCount, 1U);
    EXPECT_EQ(LastInputLine, "$a\tb");
    // The field number is kept when the text is that of the last input line, regardless of case
    // and without its mark. "another\ttext" is not, so the 2 stays.
    EXPECT_EQ(LastInputFieldNumber, 2);
    EXPECT_EQ(OtherLineNumber, 0U);
}

// The first call succeeds without writing, as no header is enabled yet. The data line then brings
// the pending header with it, and the later call adds none: three header lines and one data line
// make 4.
TEST_F(DataFiles, OutputFileGetsItsPendingHeaderOnce) {
    OutputFileHandle = open(MORWICK_FILE_WRITE);
    HeaderTextSlots[1] = "0";
    EXPECT_TRUE(ZapisanoDoPlikuNaglowek(handle));
    OutputHeaderEnabled = OutputHeaderPending = true;
    std::string line = "a";
    EXPECT_TRUE(ZapisanoDoPlikuLinieDanych(handle, line));
    EXPECT_TRUE(ZapisanoDoPlikuNaglowek(handle));
    EXPECT_EQ(test::readFile(path), "#\r\n#0\r\n#\r\n$a\r\n");
    EXPECT_EQ(OutputLineCount, 4U);
    EXPECT_EQ(OutputDataLineCount, 1U);
}

// One function is true only for a field with content, the other for a field that exists. Number 0
// gives an empty field that exists, and an empty text has one field.
TEST(LineFields, EmptyFieldIsToldFromAMissingOne) {
    const struct {
        std::string text;
        unsigned char number;
        std::string field;
        bool exists;
    } cases[] = {{"a\t\tc", 0, "", true},  {"a\t\tc", 1, "a", true}, {"a\t\tc", 2, "", true}, {"a\t\tc", 3, "c", true},
                 {"a\t\tc", 4, "", false}, {"a\t", 2, "", true},     {"", 1, "", true},       {"", 2, "", false}};
    for (const auto& [text, number, expected, exists] : cases) {
        std::string field = "stale";
        EXPECT_EQ(NapisZawieraDana(text, number, field), !expected.empty());
        EXPECT_EQ(field, expected);
        field = text;
        // Source and target are the same string here, so the call must not clear the target before
        // it has read the field.
        EXPECT_EQ(NapisZawieraDanaLubPustyString(field, number, field), exists);
        EXPECT_EQ(field, expected);
    }
    EXPECT_EQ(IleZnakowOddzielajacychDaneZawieraNapis(std::string(4096, '\t')), 4096);
}

// Comment and blanks at the ends go and letters become small, but a line of one character keeps
// its case.
TEST(LineFields, ConfigLineLosesCommentBlanksAndCase) {
    const std::pair<std::string, std::string> cases[] = {
        {" \tCOM1:9600 ; x", "com1:9600"}, {"A", "A"}, {";", ""}, {";A", ""}, {" \t", ""}, {"", ""}};
    for (auto [line, expected] : cases) {
        NormalizeConfigLine(line);
        EXPECT_EQ(line, expected);
    }
}

}  // namespace
}  // namespace morw::legacy
