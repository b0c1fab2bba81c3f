/*
 * Checks the records built from several values: what each create refuses, which of several wrong
 * arguments it reports, and what the finished record gives back. The reported argument reveals the
 * order of the checks, and that order differs between records. Where texts have a greatest length,
 * expectCheckedInOrder walks through it; elsewhere a test repairs one argument per line until the
 * next one is reported. Header records take their bounds from the reported device, so their tests
 * must call reportDevice before a create can succeed.
 */
#include "stx/data/records.hpp"

#include "stx/data/data_fixture.hpp"

namespace morw::stx::data {
namespace {

using Records = DataFixture;

/// A text member, with the longest text it takes.
struct Member {
    // Must be the value name carried by the BadValue, because that is what the helper compares,
    // even where it is spelled unlike the argument.
    std::string name;
    // Counted in bytes, not in letters.
    size_t longest;
};

using Texts = std::vector<std::string>;

/// Starts with every text one byte too long and shortens them one by one, in the order in which `members` lists them:
/// each must be the one reported until it fits, and the record must be made in the end.
template <typename Refused>
void expectCheckedInOrder(const std::vector<Member>& members, Refused refusedOf) {
    Texts texts;
    for (const Member& member : members) {
        texts.push_back(textOf(member.longest + 1));
    }
    // At step i the texts before i fit and those from i on are one byte too long. A record that
    // checked a later member first would report that name and fail here.
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(refusedOf(texts), members[i].name);
        // This leaves the text at exactly its longest length, so the following steps also prove
        // that the limit itself is accepted.
        texts[i].pop_back();
    }
    EXPECT_EQ(refusedOf(texts), "ok");
}

TEST_F(Records, DisplayConfigTakesAnyNumbersAndLongTexts) {
    // The list follows the order of the checks, and the lambda puts the texts back into the order
    // of the arguments: t[0] is the address, which create takes fourth. The numbers -1 and 70000
    // pass unchecked.
    expectCheckedInOrder({{"ipAddr", 4096}, {"ver", 4096}, {"type", 4096}},
                         [](const Texts& t) { return refused<entity::DisplayConfig>(-1, t[2], t[1], t[0], 70000); });
}

TEST_F(Records, HeaderAddressKeepsToTheLimitsOfTheDevice) {
    // Without this report the limits would throw NotSupported, which refused() does not catch.
    reportDevice(onlineDevice);
    expectCheckedInOrder(
        {{"apartNo", 12}, {"houseNo", 15}, {"street", 30}, {"town", 25}, {"postTown", 20}, {"postCode", 6}},
        [](const Texts& t) { return refused<entity::HeaderAddress>(t[5], t[4], t[3], t[2], t[1], t[0]); });
    // The device sets the upper bound of 6 for the post code, but there is also a lower one: five
    // bytes pass and four do not.
    EXPECT_EQ(refused<entity::HeaderAddress>("00950", "", "", "", "", ""), "ok");
    EXPECT_EQ(refused<entity::HeaderAddress>("0095", "", "", "", "", ""), "postCode");

    // With limits of zero the five other empty texts still fit. The post code cannot, because its
    // own minimum is above the limit.
    channel.answer = res::SystemConsts6::create(0, 0, 0, 0, 0, 0, 0, 0);
    reportDevice(onlineDevice);
    EXPECT_EQ(refused<entity::HeaderAddress>("", "", "", "", "", ""), "postCode");
}

TEST_F(Records, HeaderRecordsNeedADeviceThatTellsItsLimits) {
    // No device has been reported yet, so even valid arguments fail as soon as a header limit is
    // asked for.
    EXPECT_THROW(entity::HeaderAddress::create("00-950", "", "", "", "", ""), ex::NotSupported);
    EXPECT_THROW(req::HeaderNameLine::create(1), ex::NotSupported);
    EXPECT_THROW(req::SetHeaderLine::create(1, "Shop"), ex::NotSupported);

    reportDevice(onlineDevice);
    // The device allows five header lines, so 0 and 6 are the nearest numbers outside.
    for (const int32_t lineNo : {0, 1, 5, 6}) {
        const bool exists = lineNo == 1 || lineNo == 5;
        EXPECT_EQ(refused<req::HeaderNameLine>(lineNo), exists ? "ok" : "headerNameLineNr");
        // A text of 1000 bytes is longer than any header length the device gave, and it is
        // accepted: this record checks the line number and not the length.
        EXPECT_EQ(refused<req::SetHeaderLine>(lineNo, textOf(1000)), exists ? "ok" : "LineNoInHeaderLine");
    }
}

TEST_F(Records, ScalarsAreCheckedAgainstTheBoundsGiven) {
    EXPECT_EQ(entity::Integer::create(5, "n", 5, 5)->value(), 5);
    EXPECT_EQ(verdict<entity::Integer>(4, "n", 5, 5), "n: !validate(value, min, max)");
    EXPECT_EQ(verdict<req::Integer>(6, "n", 5, 5), "n: !validate(value, min, max)");
    // Two letters, but four bytes in UTF-8, and the bounds count bytes. The next line refuses the
    // same text for a limit of 2.
    EXPECT_EQ(entity::String::create("żó", "n", 4, 4)->size(), 4U);
    EXPECT_EQ(verdict<entity::String>("żó", "n", 0U, 2U), "n: (value.size() < minLenght || value.size() > maxLenght)");
}

TEST_F(Records, AReceiptNumberIsWholeOrEmpty) {
    const auto none = entity::ReceiptNumber::create();
    EXPECT_TRUE(none->isEmpty());
    EXPECT_THROW(none->receiptNo(), std::logic_error);
    // Zero is a real receipt number and does not mean that there is none.
    EXPECT_FALSE(entity::ReceiptNumber::create(0, 1)->isEmpty());

    // Both numbers are wrong, and the daily report is named first. Once it is valid, the next line
    // gets to the receipt number.
    EXPECT_EQ(refused<req::JwsReadRequest>(-1, 0U, true), "dailyReportNo");
    EXPECT_EQ(refused<req::JwsReadRequest>(-1, 1U, true), "receiptNo");
    // The receipt number comes first and the daily report number second, both plain integers that
    // are easily swapped.
    const auto request = req::JwsReadRequest::create(7, 3, true);
    EXPECT_EQ(request->receiptNumber()->receiptNo()->value(), 7);
    EXPECT_EQ(request->receiptNumber()->dailyReportNo()->value(), 3);
    EXPECT_TRUE(request->flag()->value());
}

TEST_F(Records, DisplayRequestsCheckNumberAndTexts) {
    for (const int32_t displayNo : {0, 1, 50, 51}) {
        const char* expected = displayNo == 1 || displayNo == 50 ? "ok" : "displayNo";
        EXPECT_EQ(refused<req::DeleteDisplay>(displayNo), expected);
        EXPECT_EQ(refused<req::DisplayTest>(displayNo, "", ""), expected);
    }
    // Number and text are both wrong, and the text is the one reported, so the display number is
    // checked after the texts.
    EXPECT_EQ(refused<req::DisplayTest>(0, textOf(101), ""), "contents");
    expectCheckedInOrder({{"codeQR", 500}, {"contents", 100}},
                         [](const Texts& t) { return refused<req::DisplayTest>(1, t[1], t[0]); });
    expectCheckedInOrder({{"AdditionalLine", 1}}, [](const Texts& t) { return refused<req::AddDispData>(t[0]); });
}

TEST_F(Records, SaleRequestsCheckTheirLastArgumentFirst) {
    // One above the largest amount of nine digits.
    constexpr Amount tooMuch = 1'000'000'000;
    EXPECT_EQ(refused<req::DiscountOrAdvance>("", tooMuch, 8, 0), "taxRate");
    // With a valid rate the amount is reached. It fails as BadDataSet, which refused() would let
    // through, hence the different macro.
    EXPECT_THROW(req::DiscountOrAdvance::create("", tooMuch, 7, 0), ex::BadDataSet);

    EXPECT_EQ(refusalOf<req::PaymentAuthorization>("", tooMuch, 0U, 0U, 0U, "PL").valueValue(), "PL");
    // Two amounts are too large and differ by 4, so the reported 1000000004 proves that the later
    // argument was checked first.
    const auto amounts = refusalOf<req::PaymentAuthorization, ex::BadDataSet>("", tooMuch, 0U, 0U, tooMuch + 4, "PLN");
    EXPECT_EQ(amounts.badValues().at("price"), "1000000004");

    const char* moment = "2401011200";
    // From here each line repairs what the line before reported: tax rate, price, distance, end,
    // begin, amount and at last the registration number, the first argument.
    EXPECT_EQ(refused<req::TaxiReceipt>("", "", "", "", 0, tooMuch, 0), "taxRate");
    EXPECT_THROW(req::TaxiReceipt::create("", "", "", "", 0, tooMuch, 1), ex::BadDataSet);
    EXPECT_EQ(refused<req::TaxiReceipt>("", "", "", "", 0, 1U, 1), "distance");
    // Both moments are malformed and would give the same condition, so the refused value is
    // compared to tell them apart.
    EXPECT_EQ(refusalOf<req::TaxiReceipt>("", "", "begin", "end", 1, 1U, 1).valueValue(), "end");
    EXPECT_EQ(refusalOf<req::TaxiReceipt>("", "", "begin", moment, 1, 1U, 1).valueValue(), "begin");
    EXPECT_EQ(refused<req::TaxiReceipt>("", "=", moment, moment, 1, 1U, 1), "amount");
    EXPECT_EQ(refused<req::TaxiReceipt>("", "17", moment, moment, 1, 1U, 1), "registrationNumber");
}

TEST_F(Records, APaymentAuthorizationRefusesNullTexts) {
    EXPECT_THROW(req::PaymentAuthorization::create("1", 1, 2, 3, 4, nullptr), std::logic_error);
    EXPECT_THROW(req::PaymentAuthorization::create(nullptr, 1, 2, 3, 4, "PLN"), std::logic_error);
    // The currency is refused before the null text is touched, so this is a BadValue and not the
    // logic_error of the line above.
    EXPECT_THROW(req::PaymentAuthorization::create(nullptr, 1, 2, 3, 4, "PL"), ex::BadValue);
}

TEST_F(Records, AReceiptSumIsAPriceInEveryForm) {
    using req::ReceiptSum;
    // A bare number gets two decimals, an explicit precision must be 2, and a text brings its own
    // two.
    for (const auto& sum : {ReceiptSum::create(1234), ReceiptSum::create(1234, 2), ReceiptSum::create("12,34")}) {
        EXPECT_EQ(sum->toString(), "12,34");
        EXPECT_EQ(sum->amount(), 1234U);
        EXPECT_EQ(sum->precision(), 2U);
    }
    EXPECT_THROW(ReceiptSum::create(1234, 3), ex::BadDataSet);
}

TEST_F(Records, CustomerDataAreCheckedFromFirstToLast) {
    expectCheckedInOrder({{"phoneNumber", 20},
                          {"email", 200},
                          {"clientCode", 200},
                          {"clientCodeMF", 200},
                          {"salesNetworkCode", 200},
                          {"otherInfo", 200}},
                         [](const Texts& t) {
                             // The texts go in as C strings, because create also accepts a null
                             // pointer, as the second half of the test shows.
                             return refused<req::EReceiptCustomerData>(t[0].c_str(), 0, t[1].c_str(), 0, t[2].c_str(),
                                                                       0, t[3].c_str(), 0, t[4].c_str(), 0,
                                                                       t[5].c_str(), 0);
                         });
    std::string listed;
    // A null text becomes an empty entry that keeps its flag, which is the lone plus sign after
    // "a-". Any flag other than 0 counts as set, 7 and -1 alike.
    for (const auto& [text, flag] :
         req::EReceiptCustomerData::create("a", 0, nullptr, 1, "c", 7, "d", 0, "e", -1, "f", 0)->entries()) {
        listed += text->value() + (flag ? '+' : '-');
    }
    EXPECT_EQ(listed, "a-+c+d-e+f-");
}

TEST_F(Records, DeviceTypeIsCheckedFromLastToFirst) {
    // The longest texts are tried with 15 as the firmware number, the highest that passes, and 0
    // as the model number.
    expectCheckedInOrder(
        {{"dev_firm_ver_name_modifiable", 10},
         {"dev_model_name_modifiable", 30},
         {"dev_subgroup", 15},
         {"dev_group", 5},
         {"dev_firm_ver_name", 10},
         {"dev_model_name", 30}},
        [](const Texts& t) { return refused<res::DeviceType>(t[5], 0, t[4], 15, t[3], t[2], t[1], t[0]); });
    // Each line mends one argument. Subgroup and group must not be empty, while the names may be.
    EXPECT_EQ(refused<res::DeviceType>("", -1, "", 0, "", "", "", ""), "dev_subgroup");
    EXPECT_EQ(refused<res::DeviceType>("", -1, "", 0, "", "s", "", ""), "dev_group");
    EXPECT_EQ(refused<res::DeviceType>("", -1, "", 0, "g", "s", "", ""), "dev_firm_ver_no");
    EXPECT_EQ(refused<res::DeviceType>("", -1, "", 16, "g", "s", "", ""), "dev_firm_ver_no");
    // With 1 accepted as the firmware number the check gets to the first number, where -1 is
    // refused although 0 passed above.
    EXPECT_EQ(refused<res::DeviceType>("", -1, "", 1, "g", "s", "", ""), "dev_model_no");
}

TEST_F(Records, TextsOfTheDeviceAreBounded) {
    // The numbers on both sides are -1 to show that they are not checked.
    expectCheckedInOrder({{"description", 4096}},
                         [](const Texts& t) { return refused<res::InitializationStatus>(-1, t[0], -1); });
    expectCheckedInOrder({{"Login", 100}}, [](const Texts& t) { return refused<res::PairDevice>(t[0], -1); });
    expectCheckedInOrder({{"httpLink", 300}}, [](const Texts& t) { return refused<res::ReceiptLink>(t[0]); });
}

TEST_F(Records, TheHeaderTextLeavesOutEmptyLinesButTheLastLineNumberCountsThem) {
    const auto header = [](const Texts& texts) {
        res::HeaderName::Lines lines;
        for (int32_t lineNo = 1; const std::string& text : texts) {
            // The lines are keyed by their number, which starts at 1, and empty ones are stored
            // too.
            lines[lineNo] = res::HeaderNameLine::create(lineNo, text);
            ++lineNo;
        }
        const auto name = res::HeaderName::create(lines);
        return std::to_string(name->lastLineNo()) + name->text();
    };
    EXPECT_EQ(header({"A", "", "B", ""}), "3A\nB\n");
    // Without any text the last line number is 0, the same as for a header with no lines.
    EXPECT_EQ(header({"", ""}), "0");
    EXPECT_EQ(header({}), "0");
}

TEST_F(Records, TheFirstSettingOfABitCounts) {
    using type::SaleBitSetting;
    const auto settings = res::SaleBitSettings::create(
        {SaleBitSetting::create(5, 1), SaleBitSetting::create(5, 0), SaleBitSetting::create(2, 0)});
    // Bit 5 is given as 1 and then as 0. The first setting stays, where plain assignment into a
    // map would have kept the last.
    EXPECT_EQ(settings->bit(5), 1);
    EXPECT_EQ(settings->bit(2), 0);
    // A bit that was not listed is an error and not a 0.
    EXPECT_THROW(settings->bit(7), std::out_of_range);
}

TEST_F(Records, TaxRatesKeepThePrecisionOfTheDevicesTexts) {
    const auto rate = [](const char* text) { return type::TaxRate::create(text); };
    const auto rates = res::TaxRate::create(7, rate("23,00"), rate("8"), rate("5,0"), rate("0,00"), rate("1"),
                                            rate("?"), rate("="), 100);
    // The amounts are bare digits, so "8" gives 8, "5,0" gives 50 and "23,00" gives 2300. They
    // cannot be compared with each other without their precisions. The two marks give 25500 and
    // 10000.
    EXPECT_EQ((std::vector{rates->rateA(), rates->rateB(), rates->rateC(), rates->rateD(), rates->rateE(),
                           rates->rateF(), rates->rateG()}),
              (std::vector<Amount>{2300, 8, 50, 0, 1, 25500, 10000}));
}

}  // namespace
}  // namespace morw::stx::data
