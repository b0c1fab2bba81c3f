/*
 * Checks a list of sale counters and the rounding of money by fixed numbers. The list is shared by
 * the counter calls, so its test empties it first and last, and each step there builds on the ones
 * before. The money cases do not depend on each other.
 */
#include "api/facade/sale_counters.hpp"

#include <gtest/gtest.h>

#include "api/facade/money.hpp"

namespace morw::api {
namespace {

TEST(SaleCounters, EverySearchFindsTheNewestLineOfAName) {
    FreeSaleCounterList();
    EXPECT_EQ(AddToFirstSaleCounter(true, 1), CounterChange::EmptyList);
    PushSaleCounter(NewSaleCounter("A", 100, "1", 1, "kg", 100));
    PushSaleCounter(NewSaleCounter("A", 200, "1", 1, "kg", 200));
    PushSaleCounter(NewSaleCounter("B", 400, "1", 1, "kg", 400));
    PushSaleCounter(FindSaleCounter("a"));

    EXPECT_EQ(AddToSaleCounter("C", true, 1), CounterChange::UnknownName);
    // True subtracts and false adds: the newer A goes from 200 to 170, and B, pushed last and so
    // first, from 400 to 405.
    EXPECT_EQ(AddToSaleCounter("A", true, 30), CounterChange::Done);
    EXPECT_EQ(AddToFirstSaleCounter(false, 5), CounterChange::Done);
    EXPECT_EQ(FindSaleCounter("A")->counter, 170);
    EXPECT_EQ(CopyFirstSaleCounter()->counter, 405);

    RemoveSaleCounter("A");
    RemoveSaleCounter("C");
    SubtractSaleCounterAdjustment(150);
    AddSaleCounterAdjustment(10);
    // Removing A dropped only the 170, so 100 + 405 is left.
    EXPECT_EQ(SumSaleCounters(), 505);
    EXPECT_EQ(SaleCountersTotal(), 365);
    FreeSaleCounterList();
    EXPECT_EQ(SaleCountersTotal(), 0);
}

TEST(Money, ItemsRoundAHalfUpAndDiscountedTotalsRoundItDown) {
    EXPECT_EQ(itemValue(1500, 3, 199).rounded, 299);
    EXPECT_EQ(itemValue(1499, 3, 1).rounded, 1);
    EXPECT_EQ(itemValue(3, -1, 5).rounded, 15);
    EXPECT_EQ(itemValue(INT32_MAX, 19, INT32_MAX).rounded, 0);
    EXPECT_FALSE(itemValue(1000, 3, 999'999'999).tooLarge);
    EXPECT_TRUE(itemValue(3, 0, 333'333'334).tooLarge);
    // 199999999.9 times 5 is 999999999.5, which rounds up past the limit.
    EXPECT_TRUE(itemValue(1'999'999'999, 1, 5).tooLarge);

    EXPECT_EQ(percentOfAmount(1995, 1000), 200);
    EXPECT_EQ(afterPercentDiscount(55, 10), 49);
    EXPECT_EQ(afterPercentDiscount(51, 99), 1);
    EXPECT_EQ(afterPercentDiscount(900'000'000, 10), 810'000'000);
}

}  // namespace
}  // namespace morw::api
