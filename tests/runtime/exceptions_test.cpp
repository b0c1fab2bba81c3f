/*
 * Checks the exceptions that carry error numbers to the caller and the log, together with the
 * Polish message for each number. throwOnDeviceError picks the exception from a status and an
 * extended number, and describe joins method, text, code and message into one log line. The
 * expected texts are compared letter by letter, so any change of wording fails here.
 */
#include "runtime/exceptions.hpp"

#include <utility>

#include <gmock/gmock.h>

namespace morw::ex {
namespace {

using testing::AllOf;
using testing::Property;
using testing::Throws;

TEST(Exceptions, DescribeThemselvesForTheLog) {
    EXPECT_EQ(ecr::ex::NotConnected("M", "x").describe(),
              "In method: M with code: 99 | M --> x | code : 99 | Komunikacja nie zainicjowana.");
    EXPECT_EQ(Generic(-1, "M", "").describe(),
              "In method: M with code: -1 |  -->  | code : -1 | Nieznany błąd (prawdopodobnie systemowy).");
    // A text of its own takes the place of the "In method" part.
    EXPECT_EQ(Generic("own", 223, "M", "x").describe(), "own | M --> x | code : 223 | Parametr N poza zakresem.");
    // Only the low byte of the code counts: 0x1A7 gives 0xA7, which is 167.
    EXPECT_EQ(BasicError(0x1A7, "M", "x").describe(), "M::x -> 167");
    EXPECT_EQ(BasicError(0x1A7, "M", "x").whatText(), "In method: M with code: 167");
    // 300 is 1 * 256 + 44, and the text shows the 1 for Next and the 44 for Previous.
    EXPECT_EQ(UnhandledError(300, "Next", "Previous").describe(),
              "Next returned error = 1 -> because started working despite an error left by the previous function -> "
              "Previous which ended with code : 44");
    EXPECT_EQ(codeOf(ecr::ex::QuerySendError("M", "x")), 20);
    EXPECT_EQ(codeOf(ecr::ex::NotSupportedDevice("M", "x")), 4);
}

TEST(Exceptions, ErrorTextsKeepTheirWordingSlipsIncluded) {
    // 109 and 249 differ in a single letter, so neither can stand in for the other. A number
    // without its own text gets the one for unknown errors. 256 is among them: it is not cut to
    // its low byte, which would give "OK".
    const std::pair<uint32_t, const char*> texts[] = {
        {0, "OK"},
        {24, "NAK na sekwencją sterujacą. Rozkaz nieznany lub niemożliwy do wykonania w tym momencie."},
        {109,
         "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeśli wydruk został zatrzymany wznowić go."},
        {249,
         "Brak papieru w drukarce. Należy uzupełnić papier w drukarce i jeźli wydruk został zatrzymany wznowić go."},
        {213, "Rozkaz niedostępny w tym urządzeniu lub w tej wersji programu."},
        {224, "Rozkaz niedostępny w tym urządzeniu lub w tej wersji programu."},
        {225, "Wskaźnik do parametru funkcji równy NULL. Należy zaalokował pamięć na dane zwracane przez funkcję."},
        {252, "Błąd zwrócony z kasy. Opis błędu do odczytania funkcją pErrMessage() - komenda YER."},
        {253, "Błąd wygenerowany na poziomie Java Native Interface."},
        {254, "Błąd protokołu TavexSTX."},
        {255, "W bibliotece wystąpił nieokreślony błąd."},
        {5, "Nieznany błąd (prawdopodobnie systemowy)."},
        {250, "Nieznany błąd (prawdopodobnie systemowy)."},
        {256, "Nieznany błąd (prawdopodobnie systemowy)."},
        {UINT32_MAX, "Nieznany błąd (prawdopodobnie systemowy)."},
    };
    for (const auto& [code, text] : texts) {
        EXPECT_EQ(legacyErrorMessage(code), text) << code;
    }
}

TEST(Exceptions, RefuseANullMethod) {
    EXPECT_THROW(Generic(1, nullptr, "x"), std::logic_error);
    EXPECT_THROW(Generic("own", 1, nullptr, "x"), std::logic_error);
}

TEST(Exceptions, MoveEmptiesTheSource) {
    Generic source(23, "M", "x");
    const Generic target(std::move(source));
    EXPECT_EQ(target.method(), "M");
    EXPECT_EQ(source.code(), -1);
    // An ordinary exception with code -1 has a message, as the first test shows; a moved-from one
    // has none.
    EXPECT_EQ(source.whatText() + source.message(), "");
}

TEST(Exceptions, DeviceErrorIsRaisedByItsLowByteOrItsExtendedNumber) {
    // The low byte of 0x100 is 0, which means no error, whatever the higher bits hold.
    EXPECT_NO_THROW(throwOnDeviceError(0x100, 0, "M", "x"));
    // 0x115 has the low byte 0x15, so the code is 21.
    EXPECT_THAT([] { throwOnDeviceError(0x115, 0, "M", "x"); }, Throws<BasicError>(Property(&Generic::code, 21)));
    // With a status of 0 the extended number alone raises the error, and the code stays 0.
    EXPECT_THAT([] { throwOnDeviceError(0, 5, "M", "x"); },
                Throws<ExtendedError>(AllOf(Property(&Generic::code, 0), Property(&ExtendedError::extendedCode, 5))));
}

}  // namespace
}  // namespace morw::ex
