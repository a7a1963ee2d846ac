/*
 * Keeps a clock that is the device's local time plus one stored difference, and turns spans into
 * Chinese countdown texts. RefreshDelta sets the difference from a server stamp, Now adds it on
 * each read, and the weekday countdown measures from Now. Until the first refresh the difference
 * is zero, so Now gives plain device time.
 */
#include "frame/clock/GameTime.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "frame/utilities/Utility.h"

namespace dralm {

using namespace std::chrono;

DRALM_COMPONENT(GameTime);

namespace {

struct State {
    GameTime::Span delta{};  // the server's time minus the device's
    DateTime newBieStartTime;
    DateTime newBieStartDate;
};

PerRun<State> g_state;

}  // namespace

DateTime GameTime::Now() {
    return DateTime(Time::LocalNow().Ticks() + g_state->delta.count());
}

void GameTime::RefreshDelta(std::uint32_t serverTime) {
    g_state->delta =
        Span(Utility::ServerTimeToLocalTime(serverTime).Ticks() - Time::LocalNow().Ticks());
}

std::string GameTime::TimeLeft(int weekday, Span timeOfDay) {
    const DateTime now = Now();
    const Span sinceMidnight(now.Ticks() - now.Date().Ticks());
    // A moment already past moves on by a week: on Wednesday (3), weekday 1 becomes 8, which is 5
    // days ahead. At exactly the given time nothing moves and the span is zero.
    if (weekday < now.DayOfWeek() || (weekday == now.DayOfWeek() && sinceMidnight > timeOfDay)) {
        weekday += 7;
    }
    return TimeLeft(days(weekday - now.DayOfWeek()) + timeOfDay - sinceMidnight);
}

std::string GameTime::TimeLeft(Span span) {
    // Units are cut, not rounded, so 47 hours read as 1 day.
    if (span >= days(1)) {
        return ToText(span / days(1)) + "天";
    }
    return span >= 1h ? ToText(span / 1h) + "小时" : "小于1小时";
}

std::string GameTime::TimeLeft2(Span span) {
    // Only the part below a day goes to the clock text: 90000 seconds give 1 day and a clock of
    // 3600 seconds.
    const std::string clock = Utility::ConvertTimeStr(static_cast<int>(span % days(1) / 1s));
    return span >= days(1) ? Format("{0}天{1}", span / days(1), clock) : clock;
}

DateTime GameTime::NewBieStartTime() {
    return g_state->newBieStartTime;
}

void GameTime::SetNewBieStartTime(DateTime time) {
    g_state->newBieStartTime = time;
}

DateTime GameTime::NewBieStartDate() {
    return g_state->newBieStartDate;
}

void GameTime::SetNewBieStartDate(DateTime date) {
    g_state->newBieStartDate = date;
}

}  // namespace dralm
