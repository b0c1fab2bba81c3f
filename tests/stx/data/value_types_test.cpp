/*
 * Checks the types that hold a single value, which are bounded by length, alphabet or calendar,
 * and the sets of service parameters. Most tests try the values on both sides of a bound and
 * compare the text of the refusal, which contains the name of the value and the failed condition
 * word for word, so a reworded condition breaks them. Types with the same rules share a table or
 * loop through pointers to verdict, instantiated for each type. The rest look at what a refusal
 * reveals and at conversions back to text, characters or numbers.
 */
#include <gmock/gmock.h>

#include "stx/data/data_fixture.hpp"
#include "stx/data/type/bytes.hpp"
#include "stx/data/type/date.hpp"
#include "stx/data/type/integer.hpp"
#include "stx/data/type/number.hpp"
#include "stx/data/type/services.hpp"
#include "stx/data/type/symbol.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::type {
namespace {

using ValueTypes = DataFixture;

TEST_F(ValueTypes, TextsKeepToTheirLengths) {
    const struct {
        // Points to an instantiation of verdict, and its signature makes the compiler deduce a
        // single string argument.
        std::string (*verdictOf)(const std::string&);
        size_t shortest;
        size_t longest;
        // Left empty where the shortest length is 0, since no text can be shorter.
        std::string tooShort;
        std::string tooLong;
    } cases[] = {
        {verdict<Currency>, 3, 3, "Currency: Valid::toShort", "Currency: Valid::toLong"},
        {verdict<ReceiptId>, 1, 20, "Currency: Valid::toShort", "Currency: Valid::toLong"},
        {verdict<HttpLink>, 0, 300, "", "httpLink: Valid::toLong"},
        {verdict<Login>, 0, 100, "", "Login: !validate(login)"},
        {verdict<Nip>, 10, 10, "Nip: !validate(nip)", "Nip: !validate(nip)"},
        {verdict<OPU_Code>, 0, 10, "", "OPU_Code: !validate(code)"},
        {verdict<RegistrationNumber>, 4, 8, "registrationNumber: !validate(registrationNumber)",
         "registrationNumber: !validate(registrationNumber)"},
    };
    for (const auto& [verdictOf, shortest, longest, tooShort, tooLong] : cases) {
        EXPECT_EQ(verdictOf(textOf(shortest)), "ok") << tooLong;
        EXPECT_EQ(verdictOf(textOf(longest)), "ok") << tooLong;
        EXPECT_EQ(verdictOf(textOf(longest + 1)), tooLong);
        // With a shortest length of 0 the subtraction would wrap around to the largest size_t.
        if (shortest > 0) {
            EXPECT_EQ(verdictOf(textOf(shortest - 1)), tooShort);
        }
    }
    // No text fits a minimum above the maximum, so even the empty one is refused.
    EXPECT_EQ(verdict<String>("", "n", 1U, 0U), "n: (Valid::ok != validate(value, minLenght, maxLenght))");
}

TEST_F(ValueTypes, ADescriptionOfAnyLengthIsTaken) {
    for (const size_t length : {0U, 1U, 42U, 43U}) {
        EXPECT_EQ(DiscountSurchargeDescription::create(textOf(length))->value(), textOf(length));
        // validate accepts 1 to 42 bytes, but create does not enforce it: lengths 0 and 43 fail
        // validate and still make a value.
        EXPECT_EQ(DiscountSurchargeDescription::validate(textOf(length)), length == 1 || length == 42);
    }
}

TEST_F(ValueTypes, ARefusalNamesTheCreateThatRaisedIt) {
    EXPECT_EQ(refusalOf<Nip>("123").describe(),
              "static morw::stx::data::type::Nip::ptr morw::stx::data::type::Nip::create(const std::string&)"
              "::!validate(nip) : \nvalueName  = Nip \nvalueValue = 123");
    // The signatures are spelled as GCC with libstdc++ prints them, so another toolchain would
    // need other texts. Overloads are told apart by their parameters: 'H' reaches create(char) and
    // 8 reaches create(int).
    const std::pair<ex::BadValue, std::string> cases[] = {
        {refusalOf<String>("x", "n", 0U, 0U),
         "String::create(const std::string&, const std::string&, std::__cxx11::basic_string<char>::size_type, "
         "std::__cxx11::basic_string<char>::size_type)"},
        {refusalOf<ReceiptId>(""), "ReceiptId::create(const std::string&)"},
        {refusalOf<DateSecond>(""), "DateSecond::create(const std::string&)"},
        {refusalOf<SoftwareId>(Buffer{}), "SoftwareId::create(const morw::stx::Buffer&)"},
        {refusalOf<BitType>('X'), "BitType::create(const char&)"},
        {refusalOf<Descriptor>('z'), "Descriptor::create(morw::stx::DataDesc)"},
        {refusalOf<TaxRateSymbol>('H'), "TaxRateSymbol::create(char)"},
        {refusalOf<TaxRateSymbol>(8), "TaxRateSymbol::create(int)"},
        {refusalOf<Distance>(0), "Distance::create(int)"},
        {refusalOf<Integer>(0, "n", 1, 1), "Integer::create(int, const std::string&, int, int)"},
        {refusalOf<DailyReportNo>(0U), "DailyReportNo::create(unsigned int)"},
    };
    for (const auto& [failure, function] : cases) {
        // Just the end is compared, which leaves open the start of the return type, as that
        // repeats the class name.
        EXPECT_THAT(failure.method(), testing::EndsWith("::ptr morw::stx::data::type::" + function));
    }
}

TEST_F(ValueTypes, ARefusedPairingCodeOrLoginStaysOutOfTheLog) {
    // Both texts are refused for their length: the code has 11 bytes where 10 are allowed, the
    // login 106 where 100 are.
    for (const auto& failure : {refusalOf<OPU_Code>("secret-code"), refusalOf<Login>("secret" + textOf(100))}) {
        EXPECT_EQ(failure.code(), 239);
        // The stars replace the value in the exception itself, so whoever prints the failure gets
        // no part of the text.
        EXPECT_EQ(failure.valueValue(), "***");
        EXPECT_THAT(failure.describe(), testing::Not(testing::HasSubstr("secret")));
    }
}

TEST_F(ValueTypes, IdentifiersAreSixtyFourLettersOrDigits) {
    // Buffer is named explicitly because both pointers must have the same type for the list.
    for (const auto verdictOf : {verdict<HardwareId, Buffer>, verdict<SoftwareId, Buffer>}) {
        // The first six characters are the ends of the three permitted ranges, and 58 more make
        // 64.
        EXPECT_EQ(verdictOf(section("09AZaz" + textOf(58))), "ok");
        // The empty ending gives 63 characters and "xx" gives 65. The others have the right length
        // but a wrong last character, among them a byte that is negative where char is signed.
        for (const char* last : {"", " ", "_", "\xB9", "xx"}) {
            EXPECT_EQ(verdictOf(section(textOf(63) + last)), "id: !validate(id)") << last;
        }
    }
}

TEST_F(ValueTypes, OnlyTheMemoryAddressesOfTheDeviceAreLimited) {
    EXPECT_EQ(MemoryAddress::create(Buffer(16, '0'))->toNumber(), 0U);
    EXPECT_EQ(verdict<MemoryAddress>(Buffer(17, '0')), "address: !validate(address)");
    // The same 17 characters that are refused in a Buffer pass as a string. Leading zeros stay in
    // the text, and the number is read as decimal.
    const auto address = MemoryAddress::create("00000000000004096");
    EXPECT_EQ(address->toString(), "00000000000004096");
    EXPECT_EQ(address->toNumber(), 4096U);
    EXPECT_THROW(MemoryAddress::create(nullptr), std::logic_error);
}

TEST_F(ValueTypes, MomentsAreCheckedFieldByField) {
    // 2024 and 2000 are leap years. The fields are read two characters at a time, so " 1", "+1"
    // and even the year "-1" pass as numbers.
    for (const char* moment : {"2402291200", "0002291200", "2404312359", "2301010000", "24 1+1 0 0", "-112310000"}) {
        EXPECT_EQ(DateMinute::create(moment)->value(), moment);
    }
    // 2023 has no 29 February. A blank before a digit is accepted above, but after one, as in "1
    // ", it is refused. The last two texts are one character too short and too long.
    for (const char* moment : {"2302291200", "2402301200", "2413011200", "2400011200", "2401001200", "2401321200",
                               "2401012400", "2401011260", "2x01011200", "241 011200", "240101120", "24010112000"}) {
        EXPECT_EQ(verdict<DateMinute>(moment), "moment: !validate(moment)") << moment;
        // Valid seconds are appended, so the refusal must come from the part that both types
        // share.
        EXPECT_EQ(refused<DateSecond>(std::string(moment) + "00"), "moment") << moment;
    }
    EXPECT_EQ(DateSecond::create("240229120059")->value(), "240229120059");
    EXPECT_EQ(refused<DateSecond>("240229120060"), "moment");
}

TEST_F(ValueTypes, FlagsAreReadFromTenCharactersAndWrittenInThreeForms) {
    const auto forms = [](const BitType::ptr& flag) {
        // The argument picks the form: 0 for digits, 1 for small and 2 for capital letters. Any
        // other form, here 7, gives '0' even for a flag that is set.
        return std::string{flag->toChar(0), flag->toChar(1), flag->toChar(2), flag->toChar(7)};
    };
    for (const char yes : std::string("1TYty")) {
        EXPECT_EQ(forms(BitType::create(yes)), "1yY0");
    }
    for (const char no : std::string("0FNfn")) {
        EXPECT_EQ(forms(BitType::create(no)), "0nN0");
    }
    EXPECT_EQ(refusalOf<BitType>('X').valueValue(), "X");
    // The zero byte is not the digit '0' and does not count as a cleared flag.
    EXPECT_EQ(verdict<BitType>('\0'), "value: !validate(value)");
}

TEST_F(ValueTypes, SymbolsKeepToTheirAlphabets) {
    // The letters A to G stand for 1 to 7, so 0, 8 and 'H' lie just outside.
    EXPECT_EQ(TaxRateSymbol::create('G')->value(), 7);
    EXPECT_EQ(TaxRateSymbol::create(1)->toChar(), 'A');
    EXPECT_EQ(refused<TaxRateSymbol>('a'), "taxRate");
    EXPECT_EQ(refused<TaxRateSymbol>(0), "taxRate");
    EXPECT_EQ(refused<Descriptor>('a'), "ok");
    // The permitted descriptors do not end at 'a': the byte 0xB9 is taken as well, while 'b' is
    // refused.
    EXPECT_EQ(refused<Descriptor>('\xB9'), "ok");
    EXPECT_EQ(refused<Descriptor>('b'), "desc");
    // The bit number is cut to eight bits without a refusal: 258 is 256 + 2 and leaves 2.
    EXPECT_EQ(SaleBitSetting::create(258, 1)->bitNumber(), 2);
}

TEST_F(ValueTypes, ServiceParametersHoldOnlyTheSetTheyWereGiven) {
    const auto present = [](const ServiceParameters::ptr& sets) {
        // One letter for each set that is present, so a set that appeared unasked would show up as
        // an extra letter.
        return std::string(sets->monitoring() ? "M" : "") + (sets->nonSocket() ? "N" : "") +
               (sets->socket() ? "S" : "") + (sets->tunneling() ? "T" : "");
    };
    const TcpServiceParameters tcp(8000, "host", *BitType::create(true), *BitType::create(false));
    EXPECT_EQ(present(ServiceParameters::create()), "");
    EXPECT_EQ(present(ServiceParameters::create(MonitoringServiceParameters(7, {}, {}, 1))), "M");
    EXPECT_EQ(present(ServiceParameters::create(NonSocketServiceParameters(1))), "N");
    // The socket and tunneling sets are built from the same TCP parameters, yet each reports just
    // itself.
    EXPECT_EQ(present(ServiceParameters::create(SocketServiceParameters(1, tcp))), "S");
    EXPECT_EQ(present(ServiceParameters::create(TunnelingServiceParameters(tcp))), "T");
}

}  // namespace
}  // namespace morw::stx::data::type
