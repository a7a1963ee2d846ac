#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace dralm {

/// A calendar date and time of day without a zone, in ticks of 100 ns since 0001-01-01 00:00:00.
/// Arithmetic saturates at the years 1 and 9999.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86400;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// 1970-01-01 00:00:00.
    static DateTime Epoch() { return {1970, 1, 1}; }

    std::int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // from 1
    int DayOfWeek() const;  // 0 is Sunday
    int Hour() const { return static_cast<int>(m_ticks / TicksPerSecond / 3600 % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TicksPerSecond / 60 % 60); }
    int Second() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks % TicksPerSecond / 10'000); }

    /// The same day at 00:00:00.
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TicksPerDay); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    double SecondsSince(DateTime earlier) const;

    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_ticks = 0;
};

}  // namespace dralm
