/*
 * Checks which set of limits is in force after a device reports its class, when the header limits
 * are read from that device, and how names and bytes are converted. A limits test reports a device
 * through the fixture, which stores the class in the fake channel and updates the environment, and
 * then asks currentLimits(). The channel notes the descriptor of each read in groupsAsked, so that
 * string shows whether and how often the device was asked. The name table tests need no
 * environment and run without the fixture.
 */
#include <typeinfo>

#include "stx/data/data_fixture.hpp"
#include "stx/data/dynamic_limits.hpp"
#include "stx/data/name_tables.hpp"

namespace morw::stx::data {
namespace {

using LimitsTest = DataFixture;

struct HeaderGetter {
    uint32_t (Limits::*get)() const;
    std::string name;
    uint32_t fromDevice;
};

// The numbers stand in the order of the fixture's SystemConsts6 answer, 5, 200, 30, 15, 12, 6, 25,
// 20. They all differ, so a getter that returned its neighbour's field would fail.
const HeaderGetter headerGetters[] = {
    {&Limits::header_name_line_no_max_val, "header_name_line_no_max_val", 5},
    {&Limits::header_name_line_total_max_len, "header_name_line_total_max_len", 200},
    {&Limits::header_street_max_len, "header_street_max_len", 30},
    {&Limits::header_house_no_max_len, "header_house_no_max_len", 15},
    {&Limits::header_place_no_max_len, "header_place_no_max_len", 12},
    {&Limits::header_postal_code_max_len, "header_postal_code_max_len", 6},
    {&Limits::header_location_max_len, "header_location_max_len", 25},
    {&Limits::header_post_office_max_len, "header_post_office_max_len", 20},
};

TEST_F(LimitsTest, FixedFamiliesRefuseEveryHeaderLimit) {
    for (const EcrClass ecrClass : {0, 5}) {
        reportDevice(ecrClass);
        for (const HeaderGetter& getter : headerGetters) {
            const auto failure = thrownBy<ex::NotSupported>([&] { (currentLimits().*getter.get)(); });
            EXPECT_EQ(failure.code(), 240);
            // The method text is compared whole, and it names DefaultLimits for class 0 as well as
            // for class 5.
            EXPECT_EQ(failure.method(), "virtual unsigned int morw::stx::data::DefaultLimits::" + getter.name + "()");
            EXPECT_EQ(failure.message(), "YYR::system_consts_6");
        }
    }
    // The fake channel adds to groupsAsked before it can fail, so an empty string proves that the
    // refusal came without a read.
    EXPECT_EQ(channel.groupsAsked, "");
}

// Class 32 lies between 31 and 33 but gets the default family, so the online classes are no
// unbroken range.
TEST_F(LimitsTest, EveryDeviceReportPicksTheFamilyOfItsClass) {
    const std::pair<const std::type_info*, std::vector<EcrClass>> families[] = {
        {&typeid(OldEcrLimits), {1, 28}},
        {&typeid(OnlineEcrLimits), {29, 30, 31, 33, 34}},
        {&typeid(VirtualEcrLimits), {35, 36, 37}},
        {&typeid(DefaultLimits), {-2, 0, 32, 38, 42, 44, 45, 46, 47}},
    };
    for (const auto& [family, classes] : families) {
        for (const EcrClass ecrClass : classes) {
            reportDevice(ecrClass);
            const Limits& limits = currentLimits();
            // Through a reference to a polymorphic class typeid gives the dynamic type, and it
            // must match exactly: a class derived from the family would fail.
            EXPECT_TRUE(typeid(limits) == *family) << ecrClass;
        }
    }
}

TEST_F(LimitsTest, HeaderLimitsAreReadOnceForEachConnectionAndOnlyWhenNeeded) {
    reportDevice(onlineDevice);
    // The NIP length is known without the device, so asking for it must not start a read.
    EXPECT_EQ(currentLimits().nip_len(), 10U);
    EXPECT_EQ(channel.groupsAsked, "");
    for (const HeaderGetter& getter : headerGetters) {
        EXPECT_EQ((currentLimits().*getter.get)(), getter.fromDevice) << getter.name;
    }
    // Eight getters have run by now and left a single J, so the first read serves the others too.
    EXPECT_EQ(channel.groupsAsked, "J");

    // A changed answer alone is not noticed. The new report makes the next getter read again,
    // which gives 40 instead of 30 and the second J.
    channel.answer = res::SystemConsts6::create(9, 0, 40, 0, 0, 0, 0, 0);
    reportDevice(onlineDevice);
    EXPECT_EQ(currentLimits().header_street_max_len(), 40U);
    EXPECT_EQ(channel.groupsAsked, "JJ");
}

TEST_F(LimitsTest, AFailedReadIsTriedAgain) {
    reportDevice(36);
    // The exchange leaves a null answer in the channel, which makes the read throw, and keeps the
    // good one for the second attempt. A failed read must not be remembered as a result.
    const auto answer = std::exchange(channel.answer, nullptr);
    EXPECT_THROW(currentLimits().header_street_max_len(), ecr::ex::QuerySendError);
    channel.answer = answer;
    EXPECT_EQ(currentLimits().header_street_max_len(), 30U);
}

TEST_F(LimitsTest, AReportWithoutADeviceClassLeavesTheLimitsInForce) {
    reportDevice(onlineDevice);
    environment.setServiceChannel(nullptr);
    // The channel throws while its class is being asked, and the exception passes through the
    // update to the caller.
    EXPECT_THROW(reportDevice(ecrNotConnected), ecr::ex::NotConnected);
    // No getter ran before this line, so the 30 is first read here, through the limits chosen
    // before the failed report.
    EXPECT_EQ(currentLimits().header_street_max_len(), 30U);
}

TEST_F(LimitsTest, MissingChannelOrEnvironmentIsAFailureAndNoCrash) {
    const OnlineEcrLimits limits(nullptr);
    EXPECT_EQ(limits.service_printout_filter_max(), 7U);
    EXPECT_THROW(limits.header_street_max_len(), ex::NotSupported);

    // The fixture's destructor puts the previous environment back, so the null pointer does not
    // reach later tests.
    setCurrentDataEnvironment(nullptr);
    EXPECT_THROW(currentLimits(), std::logic_error);
}

TEST(NameTables, TranslateExactNamesBothWays) {
    const char* const names[][2] = {{"CP852", "TAVEX"}, {"CP1250", "STX"}, {"MAZOVIA", "THERMAL"}};
    // The row number is the value: CP852 and TAVEX are 0, MAZOVIA and THERMAL are 2.
    for (int32_t value = 0; const auto& [codePage, protocol] : names) {
        EXPECT_EQ(codePageName(value), codePage);
        EXPECT_EQ(protocolName(value), protocol);
        EXPECT_EQ(codePageFromName(codePage), value);
        EXPECT_EQ(protocolFromName(protocol), value);
        ++value;
    }
    // An unknown name gives 3, one past the last value, instead of an exception. Letter case and a
    // trailing blank count as differences.
    EXPECT_EQ(codePageFromName("cp1250"), 3);
    EXPECT_EQ(codePageFromName(""), 3);
    EXPECT_EQ(protocolFromName("STX "), 3);
}

// The 3 that stands for an unknown name is refused here, so a failed lookup cannot be turned back
// into a name.
TEST(NameTables, RefuseAValueWithoutAName) {
    for (const int32_t value : {-1, 3}) {
        EXPECT_THROW(codePageName(value), ex::BadValue);
        EXPECT_THROW(protocolName(value), ex::BadValue);
    }
}

TEST(NameTables, ConversionsKeepZeroBytes) {
    const Buffer bytes{0x41, 0x00, 0xFF};
    // The length is given because a string built from the bare literal would end at the zero byte
    // and hold just "A".
    EXPECT_EQ(bufferToString(bytes), std::string("A\0\xFF", 3));
    EXPECT_EQ(stringToBuffer(bufferToString(bytes)), bytes);
}

}  // namespace
}  // namespace morw::stx::data
