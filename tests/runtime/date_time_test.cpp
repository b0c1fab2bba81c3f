/*
 * Checks a date and time value that is read from text, written in several fixed layouts, moved
 * back by whole units and compared with a clock running two hours ahead of UTC. Malformed text
 * meets two answers: the constructor falls back to the start of 1970, while parse throws.
 */
#include "runtime/date_time.hpp"

#include <ctime>

#include <gtest/gtest.h>

namespace morw {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, WritesFixedWidthTexts) {
    const DateTime::Stamp second = DateTime::parse("2024-01-02 09:05:03");
    // 7250 microseconds are written as .007: fractions are cut, not rounded.
    const DateTime time(second + 7250us);
    EXPECT_EQ(time.logStamp(), "2024-01-02 09:05:03.007");
    EXPECT_EQ(time.fileStamp(), "2024-01-02-09-05-03");
    EXPECT_EQ(time.toText(), "2024-01-02 09:05:03");
    // 9 h, 5 min and 3 s make 32,703 seconds, and the 7 ms follow.
    EXPECT_EQ(time.millisecondsOfDay(), 32'703'007);
    EXPECT_EQ(DateTime(second + 99'999us).logStamp(), "2024-01-02 09:05:03.099");
    // One microsecond earlier belongs to the second before, as its .999.
    EXPECT_EQ(DateTime(second - 1us).logStamp(), "2024-01-02 09:05:02.999");
    EXPECT_EQ(time.dateText() + "|" + time.timeText() + "|" + DateTime::dateText(time.ticks()),
              "2024-01-02|09:05:03|2024-01-02");
    for (const auto& [milliseconds, ending] : {std::pair(0, ".000"), std::pair(9, ".009"), std::pair(10, ".010"),
                                               std::pair(99, ".099"), std::pair(100, ".100"), std::pair(999, ".999")}) {
        EXPECT_TRUE(DateTime(second + std::chrono::milliseconds(milliseconds)).logStamp().ends_with(ending)) << ending;
    }
}

TEST(DateTime, NowIsTwoHoursEastOfUtc) {
    const int64_t seconds = DateTime().ticks().time_since_epoch() / 1s;
    // 7200 seconds are the two hours; the 30 allow for the time between the two clock readings.
    EXPECT_NEAR(static_cast<double>(seconds - std::time(nullptr)), 7200, 30);
    // 25 hours show that the elapsed time does not start again after a day.
    EXPECT_NEAR(static_cast<double>(DateTime(DateTime::now() - 25h).elapsedMilliseconds()), 90'000'000, 30'000);
}

TEST(DateTime, ReadsOnlyWellFormedTexts) {
    // The result is 1 for a date alone, 2 for a date with a time and 0 for neither. The day is not
    // checked against its month here, so February 31 passes, but parse refuses such a date.
    EXPECT_EQ(DateTime::isValidText("2024-02-31"), 1);
    EXPECT_EQ(DateTime::isValidText("2024-01-01 23:59:59"), 2);
    for (const char* text : {"", "abc", "0000-01-01", "2024-13-01", "2024-1-01", "2024-01-01 24:00:00", "2024-01-+1",
                             "2024-01-01T10:00:00"}) {
        EXPECT_EQ(DateTime::isValidText(text), 0) << text;
        EXPECT_EQ(DateTime(text).toText(), "1970-01-01 00:00:00") << text;
    }
    EXPECT_EQ(DateTime("2024-05-06").toText(), "2024-05-06 00:00:00");
    EXPECT_THROW(DateTime::parse("2023-02-30"), std::out_of_range);
    // The minute has one digit instead of two and is read as 0, while the complete hour is kept.
    EXPECT_EQ(DateTime::splitFields("2024-05-06 13:1"), (DateTimeFields{2024, 5, 6, 13, 0, 0}));
}

TEST(DateTime, MovesBackOrToTheStartOfTheUnit) {
    const auto after = [](void (DateTime::*subtract)(uint32_t), uint32_t count) {
        DateTime time("2024-05-06 13:14:15");
        (time.*subtract)(count);
        return time.toText();
    };
    EXPECT_EQ(after(&DateTime::subtractDays, 7), "2024-04-29 13:14:15");
    // A count of 0 does not mean "no change": it cuts the time to the start of the unit.
    EXPECT_EQ(after(&DateTime::subtractDays, 0), "2024-05-06 00:00:00");
    EXPECT_EQ(after(&DateTime::subtractHours, 14), "2024-05-05 23:14:15");
    EXPECT_EQ(after(&DateTime::subtractHours, 0), "2024-05-06 13:00:00");
    EXPECT_EQ(after(&DateTime::subtractMinutes, 0), "2024-05-06 13:14:00");
    EXPECT_THROW(after(&DateTime::subtractDays, UINT32_MAX), std::out_of_range);
}

TEST(DateTime, RearrangesForeignDates) {
    EXPECT_EQ(DateTime::isoDateFromDayFirst("18.12.2026"), "2026-12-18");
    EXPECT_EQ(DateTime::isoDateFromDayFirst("2026-12-18"), "");
    EXPECT_THROW(DateTime::isoDateFromDayFirst("18.12"), std::out_of_range);
    EXPECT_EQ(DateTime::buildStampText("Dec 18 2026", "09:05:03"), "2026:12:18 09:05:03");
    // The compiler's __DATE__ pads a one-digit day with a blank, which has to become a zero.
    EXPECT_EQ(DateTime::buildStampText("Jul  4 2026", "09:05:03"), "2026:07:04 09:05:03");
    EXPECT_THROW(DateTime::buildStampText("Dec 18", ""), std::out_of_range);
}

}  // namespace
}  // namespace morw
