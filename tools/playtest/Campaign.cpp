/*
 * Plays level after level with an automatic player and prints one line of JSON per battle. Each
 * round prepares, counts the unlocks, fights under a fresh stall watch, prints the row and only
 * then decides whether to stop or go on. The row joins the attempt's own figures with the player's
 * gold and upgrades as they stand after the fight, so it is printed before GoOn.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "engine/core/Time.h"
#include "playtest/Commands.h"
#include "playtest/StallWatch.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"

namespace dralm::playtest {
namespace {

constexpr int FrugalPatience = 5;  // losses in a row
constexpr int NovicePatience = 10;
constexpr int GoodPatience = 20;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The second field of statm is the resident set in pages: 25600 pages of 4096 bytes give 100.
    // If the file cannot be read, both numbers stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::array<const ObjSoldier*, 3> SoldierTypes() {
    const ObjSoldierManager& types = Player().m_soldierMgr;
    return {&types.m_infantry, &types.m_archer, &types.m_magician};
}

int CountUpgradeSteps() {
    int steps = 0;
    for (const ObjSoldier* type : SoldierTypes()) {
        steps += type->CurLevel();
    }
    return steps;
}

/// The models, skills and monsters that play has earned. Heroes and SR monsters do not depend on
/// it.
int CountUnlocks() {
    using enum EShopType;
    const auto entries = ShopDataHelper::GetShopItemsOfTypes(
        {Soldier_Infantry, Soldier_Archer, Soldier_Mage, Skill, Monster_N, Monster_R});
    return static_cast<int>(std::ranges::count_if(entries, &UIShopItemData::IsUnlocked));
}

void Print(const Attempt& attempt, int unlocks, const StallWatch& stalls) {
    std::printf(R"({"level": %d, "won": %s, "seconds": %.1f, "gold": %.0f, "peak_soldiers": %d, )"
                R"("steps": %d, "unlocks": %d, "blue_life": %.2f, "rss_mb": %.1f, )",
                attempt.level, attempt.won ? "true" : "false", attempt.seconds,
                Player().GetItemCount(EItemId::Gold), attempt.peakSoldiers, CountUpgradeSteps(),
                unlocks, attempt.blueLife, ResidentMegabytes());
    std::printf(R"("last_fall": %.1f, "blue_paid": %d, "red_paid": %d, "first_pay": %.1f, )"
                R"("stalls": %d, "longest_stall": %.1f})"
                "\n",
                attempt.lastFall, attempt.bluePaid, attempt.redPaid, attempt.firstBluePay,
                stalls.Stalls(), stalls.LongestStall());
    // Flushing row by row lets a reader on a pipe see each battle as it ends, and keeps the rows
    // if a later battle crashes.
    std::fflush(stdout);
}

}  // namespace

int Campaign(const SessionOptions& sessionOptions, const CampaignOptions& options) {
    Session session(sessionOptions);
    session.Boot();
    AutoPlayer player(session, options.player);
    double next = 0;
    const auto draw = [&](const auto&) {
        // The presses and the fight share this limit, so there is at most one picture in two
        // seconds of Time::Now.
        if (options.draw && Time::Now() >= next) {
            next = Time::Now() + 2;
            session.GetWindow().Draw();
        }
    };
    player.beforePress.Add(draw);
    player.EnterOpenLevel();
    for (int wins = 0, losses = 0; !session.HasFailed();) {
        player.Prepare();
        const int unlocks = CountUnlocks();
        StallWatch stalls;
        if (options.traceStalls) {
            stalls.TraceTo(stderr);
        }
        const Attempt attempt = player.Fight([&](double seconds) {
            stalls.Step();
            draw(seconds);
        });
        Print(attempt, unlocks, stalls);
        wins += attempt.won ? 1 : 0;
        losses = attempt.won ? 0 : losses + 1;
        // Wins add up over the run, while losses start again at 0 after a win: a frugal player may
        // lose four times, win, and lose four more. An idle player stops after one battle.
        if (wins == options.levels || options.player == PlayerKind::idle ||
            (options.player == PlayerKind::frugal && losses == FrugalPatience) ||
            (options.player == PlayerKind::novice && losses == NovicePatience)) {
            break;
        }
        // Frugal and novice players never get here, as they stop at 5 and 10 losses.
        if (losses == GoodPatience) {
            throw std::runtime_error("the campaign has come to a standstill");
        }
        player.GoOn(attempt);
    }
    return session.Finish();
}

}  // namespace dralm::playtest
