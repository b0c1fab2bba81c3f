#include "runtime/exceptions.hpp"

#include <gmock/gmock.h>

#include "runtime/error_translation.hpp"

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
    EXPECT_EQ(Generic("own", 223, "M", "x").describe(), "own | M --> x | code : 223 | Parametr N poza zakresem.");
    EXPECT_EQ(BasicError(0x1A7, "M", "x").describe(), "M::x -> 167");
    EXPECT_EQ(BasicError(0x1A7, "M", "x").whatText(), "In method: M with code: 167");
    EXPECT_EQ(UnhandledError(300, "Next", "Previous").describe(),
              "Next returned error = 1 -> because started working despite an error left by the previous function -> "
              "Previous which ended with code : 44");
    EXPECT_EQ(codeOf(ecr::ex::QuerySendError("M", "x")), 20);
    EXPECT_EQ(codeOf(ecr::ex::NotSupportedDevice("M", "x")), 4);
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
    EXPECT_EQ(source.whatText() + source.message(), "");
}

TEST(Exceptions, DeviceErrorIsRaisedByItsLowByteOrItsExtendedNumber) {
    EXPECT_NO_THROW(throwOnDeviceError(0x100, 0, "M", "x"));
    EXPECT_THAT([] { throwOnDeviceError(0x115, 0, "M", "x"); }, Throws<BasicError>(Property(&Generic::code, 21)));
    EXPECT_THAT([] { throwOnDeviceError(0, 5, "M", "x"); },
                Throws<ExtendedError>(AllOf(Property(&Generic::code, 0), Property(&ExtendedError::extendedCode, 5))));
}

struct RecordingFacade {
    int32_t setError(uint32_t code) { return handled("set", static_cast<int32_t>(code)); }
    int32_t handleGenericError(const Generic& error) { return handled("family", error.codeByte()); }
    int32_t handleStdException(const std::exception&) { return handled("standard", -1); }
    int32_t handleUnknownException() { return handled("unknown", -1); }

    int32_t handled(const char* name, int32_t result) {
        handlers += name;
        return result;
    }

    std::string handlers;
};

TEST(Exceptions, AreTranslatedIntoResultCodes) {
    const struct {
        std::function<int32_t()> body;
        int32_t result;
        std::string_view handler;
    } cases[] = {
        {[] { return 300; }, 300, ""},
        {[]() -> int32_t { throw ExtendedError(1103, 236, "M", "x"); }, 240, "set"},
        {[]() -> int32_t { throw ExtendedError(1104, 236, "M", "x"); }, 236, "family"},
        {[]() -> int32_t { throw ecr::ex::NotConnected("M", "x"); }, 99, "family"},
        {nullptr, 255, "standard"},
        {[]() -> int32_t { throw 7; }, 255, "unknown"},
    };
    for (const auto& [body, result, handler] : cases) {
        RecordingFacade facade;
        EXPECT_EQ(callTranslatingErrors(facade, body), result);
        EXPECT_EQ(facade.handlers, handler);
    }
}

}  // namespace
}  // namespace morw::ex
