/*
 * Checks the general library calls: version and error texts, the device's last error, logging,
 * article names, code page conversion and value arithmetic. Many calls come in three forms. In
 * these tests the p form fills a buffer and leaves LastError at 0, the s form also stores its
 * result for LastError, and the x form returns a pointer to text. Error tests depend on call
 * order, since a failed command leaves a pending device error that a later description call uses
 * up.
 */
#include "api/api_fixture.hpp"
#include "api/core/article_name.hpp"
#include "api/facade/load.hpp"
#include "morwick/legacy.hpp"

namespace {

using test::TextBuffer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Library = test::ApiTest;

TEST_F(Library, VersionAndAuthorComeInThreeForms) {
    constexpr char version[] = "WIN 64-BIT 6.106.3 \"\" (2025-10-09)";
    TextBuffer<35> plain, safe;
    EXPECT_EQ(pDllVersion(plain), 0);
    EXPECT_EQ(sDllVersion(safe), 0);
    EXPECT_EQ(plain.text(), version);
    EXPECT_EQ(safe.text(), version);

    const char* const shared = xDllVersion();
    EXPECT_STREQ(shared, version);
    // Both x functions return the same storage, so this call replaces the text behind the pointer
    // kept from xDllVersion. The 53 characters measured next are therefore the author text.
    EXPECT_EQ(xDllAuthor(), shared);
    EXPECT_EQ(std::string_view(shared).size(), 53u);

    EXPECT_EQ(pDllAuthor(nullptr), 225);
    EXPECT_EQ(LastError(), 0);
    EXPECT_EQ(sDllAuthor(nullptr), 225);
    EXPECT_EQ(LastError(), 225);
}

TEST_F(Library, ErrorTextComesWithTheCodeThatWasAskedAbout) {
    const std::string_view unknown = "Nieznany błąd (prawdopodobnie systemowy)."_cp1250;
    // The result is the low byte of the code, while the text is looked up by the whole number. So
    // 300 gives 300 - 256 = 44, and -1 gives 255 but the unknown text, although 255 has a text of
    // its own.
    const struct {
        int32_t code, result;
        std::string_view text;
    } cases[] = {
        {0, 0, ""},
        {64, 64, "Timeout dla po\xB3\xB9\x63zenia TCP/IP."},
        // Hosts match these texts letter for letter, their slips included.
        {23, 23,
         "Niepoprawna odpowiedź z drukarki. Należy sprawdzić połączenie drukarka - komputer i zgodność szybkości "
         "transmisji"_cp1250},
        {24, 24, "NAK na sekwencję sterujacą. Rozkaz nieznany lub niemożliwy do wykonania w tym momencie."_cp1250},
        {109, 109,
         "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeżli wydruk został zatrzymany wznowić go."_cp1250},
        {202, 202, "Za mało znaków znaczących w nazwie. Należy zmienć (wydłużyć) nazwę towaru."_cp1250},
        {231, 231, "W ciągu znaków wystąpić znak o kodzie niższym niż 0x20 (spacja)."_cp1250},
        {249, 249,
         "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeżli wydruk został zatrzymany wznowić go."_cp1250},
        {255, 255, "W bibliotece wystapił wewnętrzny wyjątek."_cp1250},
        {209, 209, "Parametr <Wartosc> w ReceiptItem różny od <Ilosc>*<Cena>."_cp1250},
        {233, 233, "Do drukarki nie przesłano wszystkich danych."_cp1250},
        {254, 254, "Błąd protokołu TavexSTX."_cp1250},
        {63, 63, unknown},
        {26, 26, unknown},
        {46, 46, unknown},
        {300, 44, unknown},
        {-1, 255, unknown},
    };
    for (const auto& [code, result, text] : cases) {
        TextBuffer<122> plain, safe;
        EXPECT_EQ(pErrMessage(code, plain), result);
        EXPECT_EQ(LastError(), 0);
        EXPECT_EQ(sErrMessage(code, safe), result);
        EXPECT_EQ(LastError(), result);
        EXPECT_THAT((std::array<std::string, 3>{plain.text(), safe.text(), xErrMessage(code)}), testing::Each(text))
            << code;
        // Reads off what xErrMessage left behind, so the next row can expect 0 after the p form.
        LastError();
    }
    EXPECT_EQ(pErrMessage(1, nullptr), 225);
}

TEST_F(Library, StxDeviceDescribesItsOwnPendingErrorWhateverIsAsked) {
    connectStx(30);
    device.answer("YER", "UBrak papieru");
    // Without a command name the refusal goes to whichever request comes next, here the YSR of
    // PrintControl.
    device.next(sim::refuse(2054));
    EXPECT_EQ(PrintControl(1), 254);

    int32_t number = 0;
    // The number was kept from the refusal, so this sends nothing, and it does not use up the
    // pending error either.
    EXPECT_EQ(LastSTXError(&number), 0);
    EXPECT_EQ(number, 2054);
    TextBuffer text;
    // The pending error wins over the code 23 that was asked about: the device's own text comes
    // back with result 0. Once it is delivered, the same question gets the plain answer 23.
    EXPECT_EQ(pErrMessage(23, text), 0);
    EXPECT_EQ(text.text(), "Brak papieru");
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2", "YER|T2054"));
    EXPECT_EQ(pErrMessage(23, text), 23);

    // Nothing is pending now, so code 254 makes the library ask for the number with YLE first and
    // then describe that number, 105, with YER.
    device.answer("YLE", "T105");
    EXPECT_STREQ(xErrMessage(254), "Brak papieru");
    EXPECT_THAT(takeFrames(), ElementsAre("YLE", "YER|T105"));
}

TEST_F(Library, DescriptionThatDoesNotComeLeavesTheBufferAndTheNumber) {
    connectStx(30);
    device.next(sim::refuse(2054));
    EXPECT_EQ(PrintControl(1), 254);
    TextBuffer text;
    // A time-out while fetching the description must not use up the error. The number 2054 stays
    // readable, and the next attempt sends the same YER again.
    device.next("YER", sim::silence());
    EXPECT_EQ(pErrMessage(254, text), 64);
    EXPECT_TRUE(text.untouched());
    int32_t number = 0;
    EXPECT_EQ(LastSTXError(&number), 0);
    EXPECT_EQ(number, 2054);

    // An empty description still counts as delivered: the result is 0 and the buffer holds an
    // empty string.
    device.next("YER", "U");
    EXPECT_EQ(pErrMessage(254, text), 0);
    EXPECT_EQ(text.text(), "");
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2", "YER|T2054", "YER|T2054"));
}

TEST_F(Library, ByteDeviceGivesItsOwnErrorNumberBehind234) {
    connectEsc(14, 4);
    esc.exchange(222, 4);
    // The error number is put together from two answers, and only the first byte of each counts.
    // Request 0x01 supplies the high byte 0x12 and the other request the low byte 0x34, which
    // makes 0x1234.
    esc.exchange(29, 1, [](const sim::EscRequest& request) { return request.bytes == "\x01" ? "\x12\x03" : "\x34xy"; });
    esc.next(222, sim::bytes({134}));
    EXPECT_EQ(WriteConfigBytes(1, 2, 3, 4), 234);

    TextBuffer text;
    // The text for 234 comes from the library's own table, not from the device.
    EXPECT_EQ(pErrMessage(234, text), 234);
    EXPECT_EQ(text.text(), "Przesłano ponownie te same dane."_cp1250);
    int32_t number = 0;
    EXPECT_EQ(LastSTXError(&number), 0);
    EXPECT_EQ(number, 0x1234);
    EXPECT_THAT(takeCodes(), ElementsAre(222, 29, 29));
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(Library, AfterALinkErrorTheDeviceIsAskedForItsNumberAgain) {
    using namespace std::chrono_literals;
    int32_t receipts = 0, number = -1;
    connectStx(30);
    device.next("SER", sim::silence());
    device.next("YLE", sim::silence());
    EXPECT_EQ(ReceiptNumber(&receipts), 64);
    const auto before = clock.skipped();
    // A link error leaves no number to reuse, so LastSTXError sends YLE and waits through a
    // time-out of its own. The wait is measured on the test's clock.
    EXPECT_EQ(LastSTXError(&number), 64);
    EXPECT_GE(clock.skipped() - before, 5s) << "a second time-out";
    EXPECT_THAT(takeFrames(), ElementsAre("SER", "YLE"));

    // The same question goes out as a YLE frame on a byte device too. number keeps its initial -1
    // through both failures.
    connectEsc(46);
    esc.next(102, sim::nak());
    EXPECT_EQ(ReceiptNumber(&receipts), 24);
    EXPECT_EQ(LastSTXError(&number), 254);
    EXPECT_THAT(takeFrames(), ElementsAre("YLE"));
    EXPECT_EQ(number, -1);
}

TEST_F(Library, FailedQuestionForTheLastErrorLeavesTheDescriptionAlone) {
    connectStx(30);
    TextBuffer text;
    device.next("YLE", sim::silence());
    // The number must be known before a description can be requested. When YLE fails, its error is
    // returned, no YER follows and the buffer is not touched.
    EXPECT_EQ(sErrMessage(254, text), 64);
    device.next("YLE", sim::refuse(1103));
    EXPECT_EQ(pErrMessage(254, text), 240);
    EXPECT_TRUE(text.untouched());
    EXPECT_THAT(takeFrames(), ElementsAre("YLE", "YLE"));
    EXPECT_EQ(LastSTXError(nullptr), 225);
}

TEST_F(Library, HostWritesItsOwnRecordsWhileTheLogIsOn) {
    // Before EnableLog an error record is already written but a debug record is not. EnableLog
    // lets debug and trace through and copies records to standard output. After DisableLog even
    // errors are dropped.
    logError("e", "Till", "sell");
    logDebug("too low a level", "Till", "sell");
    testing::internal::CaptureStdout();
    EnableLog();
    // A null second name drops the "::" part, and two null names drop the whole field.
    logDebug("d", "Till", nullptr);
    logTrace("t", nullptr, nullptr);
    DisableLog();
    logError("switched off", "Till", "sell");
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("|TRACE | t"));

    EXPECT_THAT(logText(), AllOf(HasSubstr("|ERROR | Till::sell| e\n"), HasSubstr("|DEBUG | Till| d\n"),
                                 HasSubstr("|TRACE | t\n"), Not(HasSubstr("too low")), Not(HasSubstr("switched off"))));
}

TEST_F(Library, ConsoleAloneGetsTheArgumentsOnlyInDebugMode) {
    reload("LogLevel=4\nLogToConsole=1");
    morw::theMorwick().logger()->setLogToFile(false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ClearDebugMode(), 0);
    // The codes 111 and 112 merely mark the two calls, so the captured output shows in which mode
    // the arguments were logged.
    xErrMessage(111);
    EXPECT_EQ(SetDebugMode(), 0);
    xErrMessage(112);
    DisableLog();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), AllOf(Not(HasSubstr("ErrNo: 111")), HasSubstr("ErrNo: 112")));
}

TEST_F(Library, CountsSignificantCharactersAmongTheFirst28) {
    // Spaces, '-', '_' and '*' do not count, while '%', ',', '.', '/' and the backslash do.
    // Counting stops at 28, so 5000 letters give 28.
    const struct {
        std::string name;
        int32_t count;
    } cases[] = {
        {"AB", 2},       {std::string(5000, 'x'), 28}, {"--  _*", 0}, {"5%,./\\z", 7},
        {"\xA4\xA8", 2}, {"Żółć"_cp1250.data(), 4},
    };
    for (const auto& [name, count] : cases) {
        EXPECT_EQ(pCharsInArticleName(name.c_str()), count) << name;
    }
    EXPECT_EQ(sCharsInArticleName("ABC"), 3);
    // The s form stores its result whatever it is, so here LastError returns a count and not an
    // error.
    EXPECT_EQ(LastError(), 3);
    EXPECT_EQ(sCharsInArticleName(nullptr), 225);

    for (const auto& [model, fewest] : {std::pair{2, 10}, {8, 5}, {7, 1}}) {
        connectEsc(model);
        std::string padded;
        // The model sets the fewest significant characters. The second name has one too few and
        // gives 202, yet it still replaces the first one in padded, filled with spaces to 40: for
        // model 2 that is 9 letters and 31 spaces.
        EXPECT_EQ(morw::api::appendArticleName(morw::theMorwick(), padded, std::string(fewest, 'a')), 0);
        EXPECT_EQ(morw::api::appendArticleName(morw::theMorwick(), padded, std::string(fewest - 1, 'a')), 202);
        EXPECT_EQ(padded, std::string(fewest - 1, 'a') + std::string(41 - fewest, ' '));
    }
}

TEST_F(Library, ConvertsToTheDevicesCodePageWithoutATerminator) {
    device.codePage = "MAZOVIA";
    connectStx(30);
    TextBuffer<4> converted;
    EXPECT_EQ(convertCStringFromCP1250ToCurrentCodePage("Łąk"_cp1250.data(), converted), 0);
    // Three converted bytes fill a buffer of four, and the '#' in the last place is the buffer's
    // original filling. A terminator would have overwritten it.
    EXPECT_EQ(converted.text(), "\x9C\x86k#");
    EXPECT_EQ(convertCStringFromCP1250ToCurrentCodePage(nullptr, converted), 225);
}

TEST_F(Library, CalculatesValuesInFullWidth) {
    // The result is first * third / second, cut toward zero: 7 * 3 / 2 = 10.5 gives 10, and -7
    // gives -10. The product 2500 * 1000000 does not fit 32 bits, so it needs a wider type. A zero
    // divisor gives 0, and so does a quotient outside the 32-bit range, as INT32_MIN / -1.
    EXPECT_EQ(calculateValue(7, 2, 3), 10);
    EXPECT_EQ(calculateValue(-7, 2, 3), -10);
    EXPECT_EQ(calculateValue(2500, 1000, 1000000), 2500000);
    EXPECT_EQ(calculateValue(1, 0, 1), 0);
    EXPECT_EQ(calculateValue(INT32_MIN, -1, 1), 0);
}

TEST_F(Library, OnePrintMethodIsTurnedIntoTheDevicesNumbering) {
    // 0 and 1 move up by one, and the 7 tried here falls back to 0. No device is connected for
    // this.
    for (const auto& [method, code] : {std::pair{0, 1}, {1, 2}, {7, 0}}) {
        EXPECT_EQ(SetPrintoutForOnePrint(method), 0);
        EXPECT_EQ(morw::theMorwick().printoutSettings().forOnePrint(), code);
    }
}

}  // namespace
