// Time stamps in the driver's one time zone, UTC+2 all year, and their text forms.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace morw {

/// The numbers of a date and time; those that a text does not reach stay 0.
struct DateTimeFields {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    bool operator==(const DateTimeFields&) const = default;
};

class DateTime {
public:
    /// Wall-clock time of the fixed zone.
    using Stamp = std::chrono::local_time<std::chrono::microseconds>;

    /// What `isValidText` finds.
    enum TextForm : int32_t { Invalid = 0, DateOnly = 1, DateAndTime = 2 };

    DateTime() : stamp_(now()) {}
    constexpr explicit DateTime(Stamp stamp) : stamp_(stamp) {}
    explicit DateTime(std::string_view text) : stamp_(parse(text)) {}

    static Stamp now();
    DateTime& setNow();
    Stamp ticks() const { return stamp_; }
    DateTimeFields fields() const;

    std::string toText() const;     ///< 2024-01-02 09:05:03
    std::string fileStamp() const;  ///< 2024-01-02-09-05-03
    std::string logStamp() const;   ///< 2024-01-02 09:05:03.007
    std::string dateText() const;   ///< 2024-01-02
    std::string timeText() const;   ///< 09:05:03
    /// Appends `logStamp()` without a text of its own in between.
    void appendLogStamp(std::string& text) const;

    static std::string dateText(Stamp stamp) { return DateTime(stamp).dateText(); }
    static std::string nowText() { return DateTime().toText(); }
    static std::string todayText() { return DateTime().dateText(); }

    /// Tests for "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss". Any day up to 31 passes, whatever the month.
    static TextForm isValidText(std::string_view text);
    static DateTimeFields splitFields(std::string_view text);
    /// An invalid text reads as the start of 1970; a day that its month lacks raises `std::out_of_range`.
    static Stamp parse(std::string_view text);
    /// "18.12.2026" or "18-12-2026" as "2026-12-18"; empty unless the third character is such a separator.
    static std::string isoDateFromDayFirst(std::string_view text);
    /// A compiler's "Dec 18 2026" and "09:05:03" as "2026:12:18 09:05:03".
    static std::string buildStampText(std::string_view date, std::string_view time);

    /// Each moves the stamp back by `count` units or, for 0, to the start of the present one.
    /// A move to before the year 1 raises `std::out_of_range`.
    void subtractDays(uint32_t count);
    void subtractHours(uint32_t count);
    void subtractMinutes(uint32_t count);

    int64_t millisecondsOfDay() const;
    /// From the stamp to now.
    int64_t elapsedMilliseconds() const;

private:
    Stamp stamp_;
};

}  // namespace morw
