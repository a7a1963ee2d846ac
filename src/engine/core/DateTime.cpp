/*
 * Converts between a count of ticks and calendar fields. Both constructors defined here end in the
 * clamp on ticks, so m_ticks stays between 0 and LastTick and the getters can divide without
 * minding negative values. AddSeconds builds its result the same way, which makes the arithmetic
 * saturate.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t DayCount =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count();
constexpr std::int64_t LastTick = DayCount * DateTime::TicksPerDay - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / DateTime::TicksPerDay);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : m_ticks(std::clamp<std::int64_t>(ticks, 0, LastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Only the year is clamped. A day past the end of its month runs on into the next: 2023-02-30
    // becomes 2023-03-02.
    const chrono::sys_days date = chrono::year(std::clamp(year, 1, 9999)) / month / day;
    *this = DateTime((date - FirstDay).count() * TicksPerDay)
                .AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_ticks).day()));
}

int DateTime::DayOfYear() const {
    return static_cast<int>((m_ticks - DateTime(Year(), 1, 1).m_ticks) / TicksPerDay) + 1;
}

int DateTime::DayOfWeek() const {
    // Day 0 is a Monday, hence the + 1: day 6 gives 7 % 7 = 0, a Sunday.
    return static_cast<int>((m_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr std::int64_t LastSecond = LastTick / TicksPerSecond;
    // The clamp keeps the sum below within 64 bits, as twice LastTick is about 6.3e18.
    const std::int64_t whole = std::clamp(TruncateToLong(seconds), -LastSecond, LastSecond);
    // For -1.5 seconds, whole is -1 and rest is -5,000,000. Infinite seconds make this difference
    // NaN, which RoundToInt turns into 0.
    const int rest = RoundToInt((seconds - std::trunc(seconds)) * TicksPerSecond);
    return DateTime(m_ticks + whole * TicksPerSecond + rest);
}

double DateTime::SecondsSince(DateTime earlier) const {
    const std::int64_t ticks = m_ticks - earlier.m_ticks;
    return static_cast<double>(ticks / TicksPerSecond) +
           static_cast<double>(ticks % TicksPerSecond) / TicksPerSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {
        {"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},         {"HH", Hour()},
        {"mm", Minute()}, {"ss", Second()}, {"fff", Millisecond()}};
    std::string text(pattern);
    for (const auto& [mark, value] : parts) {
        // The mark's length is the least number of digits, so yyyy prints the year 33 as 0033.
        text = ReplaceAll(text, mark, ToText(value, Format("D{0}", mark.size())));
    }
    return text;
}

}  // namespace dralm
