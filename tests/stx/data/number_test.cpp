/*
 * Checks how decimal texts turn into an amount, which holds the digits without the comma, and a
 * precision, which counts the decimals. The same inputs go to Number, Price and TaxRate to show
 * where they differ, and whole numbers with a range follow. A refusal is either a BadValue that
 * names one value or a BadDataSet that blames amount and precision together. The verdict helper
 * catches just the first kind, so the second is tested with EXPECT_THROW or refusalOf.
 */
#include "stx/data/type/number.hpp"

#include "stx/data/data_fixture.hpp"
#include "stx/data/type/integer.hpp"

namespace morw::stx::data::type {
namespace {

using NumberTypes = DataFixture;

TEST_F(NumberTypes, TextsAreReadAndWrittenBack) {
    const struct {
        std::string text;
        Amount amount;
        Precision precision;
        std::string written;
    } cases[] = {
        {"12,34", 1234, 2, "12,34"},
        {"7", 7, 0, "7"},
        {",05", 5, 2, "0,05"},
        {"0,50", 50, 2, "0,50"},
        {"00,000", 0, 3, "0,000"},
        {" +12,", 12, 0, "12"},
        {"999999999", 999999999, 0, "999999999"},
        {"12345678,9", 123456789, 1, "12345678,9"},
        {"1,00001", 100001, 5, "1,00001"},
        {"10000", 10000, 0, "10000"},
        {"255,00", 25500, 2, "255,00"},
    };
    // Writing normalises the text but keeps the precision: ",05" is amount 5 with two decimals and
    // comes back as "0,05", while " +12," loses its blank, sign and comma. The amounts 10000 and
    // 25500 must stay digits here, as a Number has no special marks.
    for (const auto& [text, amount, precision, written] : cases) {
        const auto number = Number::create(text);
        EXPECT_EQ(number->amount(), amount) << text;
        EXPECT_EQ(number->precision(), precision) << text;
        EXPECT_EQ(number->toString(), written);
    }
}

TEST_F(NumberTypes, MalformedTextsAreRefused) {
    // Nine digits and five decimals are the most a text may have, so "123456789,0" fails with ten
    // digits and "1,000001" with six decimals. A trailing blank is refused although a leading one
    // is taken.
    for (const char* text : {"12.34", "1234567890", "123456789,0", "12x", "x", ",", "-1", "1,2,3", "1,000001", "1 "}) {
        EXPECT_EQ(verdict<Number>(text), "amount: !validate(amount)") << text;
        EXPECT_EQ(verdict<Price>(text), "price: !validate(price_)") << text;
        EXPECT_EQ(verdict<TaxRate>(text), "taxRate: !validate(taxRate_)") << text;
    }
    // An empty text fails a condition of its own, before its form is looked at.
    EXPECT_EQ(verdict<Number>(""), "amount: amount.empty()");
    EXPECT_EQ(verdict<Price>(""), "prince: price.empty()");
    EXPECT_EQ(verdict<TaxRate>(""), "taxRate: taxRate.empty()");
    // Seven decimals are too many, but here the digits come to 10000, and to 25500 in the next
    // case. The refusal then names the check of amount with precision, not the check of the text
    // that stops "1,000001".
    EXPECT_EQ(verdict<Number>("0,0010000"), "amount: !validate(amount_, precision_)");
    EXPECT_EQ(verdict<TaxRate>("0,0025500"), "taxRate: !validate(amount, precision)");
}

TEST_F(NumberTypes, OnlyTaxRatesKnowTheMarksOfTheSpecialRates) {
    for (const auto& [mark, amount] : {std::pair{"=", 10000U}, std::pair{"?", 25500U}}) {
        EXPECT_EQ(TaxRate::create(mark)->amount(), amount);
        EXPECT_EQ(TaxRate::create(mark)->precision(), 0U);
        // The amount alone decides the mark: a TaxRate made from the number 10000 is written as
        // "=", though no mark was given.
        EXPECT_EQ(TaxRate::create(amount)->toString(), mark);
        EXPECT_EQ(verdict<Number>(mark), "amount: !validate(amount)");
        EXPECT_EQ(verdict<Price>(mark), "price: !validate(price_)");
    }
    // The same 10000 is an ordinary price of 100,00.
    EXPECT_EQ(Price::create(10000)->toString(), "100,00");
    // A rate given as a number has two decimals, whereas a text keeps its own precision, so 2300
    // gives "23,00" and "23" stays "23".
    EXPECT_EQ(TaxRate::create(2300)->toString(), "23,00");
    EXPECT_EQ(TaxRate::create("23")->toString(), "23");
}

TEST_F(NumberTypes, AmountsAreExtractedAlikeOnEveryPlatform) {
    // Extraction does not validate: a dot, which create refuses, is dropped like a comma.
    EXPECT_EQ(Number::extractAmount("12.34"), 1234U);
    EXPECT_EQ(Number::extractPrecision("1.234"), 3U);
    // The minus wraps around in 32 bits, giving 2 to the power of 32 minus 1.
    EXPECT_EQ(Number::extractAmount("-1"), 4294967295U);
    // This is 2 to the power of 32. A 64-bit unsigned long could hold it, so the limit must not
    // depend on the width of that type.
    EXPECT_THROW(Number::extractAmount("4294967296"), std::out_of_range);
    EXPECT_THROW(Number::extractAmount("x"), std::invalid_argument);
    const auto failure = thrownBy<ex::BadValue>([] { Number::extractAmount("1,2,3"); });
    // One separator, the last, has been removed from "1,2,3" when the remaining comma is found,
    // and the failure carries this shortened text.
    EXPECT_EQ(failure.valueValue(), "1,23");
    EXPECT_EQ(failure.message(), "contains bad characters");
}

TEST_F(NumberTypes, PricesAlwaysHaveTwoDecimals) {
    EXPECT_EQ(Price::create("12,34")->amount(), 1234U);
    // Without a comma the digits count as hundredths, so "12" is 0,12 and not 12,00.
    EXPECT_EQ(Price::create("12")->toString(), "0,12");
    EXPECT_EQ(verdict<Price>("12,5"), "price: !validate(price_)");
    EXPECT_EQ(Price::create(999999999)->toString(), "9999999,99");
    // One more than the largest nine-digit amount fails as a data set, because the precision of
    // two is judged along with it.
    EXPECT_THROW(Price::create(1000000000), ex::BadDataSet);
    EXPECT_EQ((refusalOf<Price, ex::BadDataSet>(1234U, 3U).message()), "!validate(price, precision)");
}

TEST_F(NumberTypes, AnAmountAndItsPrecisionFailTogether) {
    EXPECT_EQ(Number::create(999999999, 5)->toString(), "9999,99999");
    // Just the precision is out of range, yet both values are listed, since the check cannot tell
    // which one is to blame.
    EXPECT_EQ((refusalOf<TaxRate, ex::BadDataSet>(1U, 6U).badValues()),
              (ex::BadDataSet::BadValues{{"precision", "6"}, {"taxRate", "1"}}));
    EXPECT_EQ((refusalOf<Number, ex::BadDataSet>(1000000000U, 2U).describe()),
              std::string(61, '-') +
                  "\nException : static morw::stx::data::type::Number::ptr morw::stx::data::type::Number::create("
                  "morw::stx::Amount, morw::stx::Precision)::!validate(amount, precision)\n"
                  "\tamount = 1000000000 >> wrong\n\tprecision = 2 >> wrong\n");
}

TEST_F(NumberTypes, DistancesAreWholeAndPositive) {
    EXPECT_EQ(Distance::create(1)->toString(), "1");
    // Letters after the number are ignored, but a separator is not: "1,5" below is refused instead
    // of being read as 1.
    EXPECT_EQ(Distance::create("15km")->toString(), "15");
    EXPECT_EQ(refusalOf<Distance>(-3).valueValue(), "-3");
    EXPECT_EQ(verdict<Distance>(0), "distance: !validate(distance)");
    // The last text is larger than 2147483647, the top of a signed 32-bit integer.
    for (const char* text : {"", "0", "-3", "1,5", "1.5", "km", "3000000000"}) {
        EXPECT_EQ(verdict<Distance>(text), "distance: !validate(distance)") << text;
    }
}

TEST_F(NumberTypes, IntegersKeepToTheirRanges) {
    // Both bounds belong to the range, so a minimum equal to the maximum leaves one valid value.
    EXPECT_EQ(Integer::create(-5, "n", -5, -5)->toString(), "-5");
    EXPECT_EQ(verdict<Integer>(4, "n", 5, 5), "n: !validate(value, min, max)");
    EXPECT_EQ(refused<Integer>(6, "n", 5, 5), "n");

    EXPECT_EQ(DailyReportNo::create(1)->value(), 1);
    EXPECT_EQ(DailyReportNo::create(1830)->value(), 1830);
    EXPECT_EQ(verdict<DailyReportNo>(0U), "dailyReportNo: if (!validate(dailyReportNo))");
    EXPECT_EQ(refused<DailyReportNo>(1831U), "dailyReportNo");

    EXPECT_EQ(ReceiptNo::create(0)->value(), 0);
    EXPECT_EQ(ReceiptNo::create(2147483647)->value(), 2147483647);
    // One above the largest signed value. It must be checked while still unsigned, as a conversion
    // first would make it negative.
    EXPECT_EQ(verdict<ReceiptNo>(2147483648U), "receiptNo: if (!validate(receiptNo))");
    // The failure shows the unsigned number that was passed, not -1.
    EXPECT_EQ(refusalOf<ReceiptNo>(4294967295U).valueValue(), "4294967295");
}

}  // namespace
}  // namespace morw::stx::data::type
