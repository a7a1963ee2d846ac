#pragma once

#include <chrono>

#include "engine/core/DateTime.h"
#include "frame/root/GameSystem.h"

namespace dralm {

/// A server's clock, kept as its difference from the device's, and the texts of countdowns on it.
class GameTime final : public GameSystem {
public:
    using Span = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

    static DateTime Now();
    static void RefreshDelta(std::uint32_t serverTime);

    /// Until that time of day next comes on that weekday; 0 is Sunday.
    static std::string TimeLeft(int weekday, Span timeOfDay);
    /// In whole days, or else in whole hours.
    static std::string TimeLeft(Span span);
    static std::string TimeLeft(int seconds) { return TimeLeft(std::chrono::seconds(seconds)); }
    /// To the second.
    static std::string TimeLeft2(Span span);

    /// When a new player's period began.
    static DateTime NewBieStartTime();
    static void SetNewBieStartTime(DateTime time);
    static DateTime NewBieStartDate();
    static void SetNewBieStartDate(DateTime date);
};

}  // namespace dralm
