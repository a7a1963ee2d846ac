#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "engine/core/Time.h"
#include "playtest/Commands.h"
#include "progress/player/ObjPlayer.h"

namespace dralm::playtest {
namespace {

constexpr int FrugalPatience = 5;  // losses in a row
constexpr int GoodPatience = 20;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Print(const Attempt& attempt) {
    std::printf(R"({"level": %d, "won": %s, "seconds": %.1f, "gold": %.0f, "peak_soldiers": %d, )"
                R"("rss_mb": %.1f})"
                "\n",
                attempt.level, attempt.won ? "true" : "false", attempt.seconds,
                Player().GetItemCount(EItemId::Gold), attempt.peakSoldiers, ResidentMegabytes());
    std::fflush(stdout);
}

}  // namespace

int Campaign(const SessionOptions& sessionOptions, const CampaignOptions& options) {
    Session session(sessionOptions);
    session.Boot();
    AutoPlayer player(session, options.player);
    double next = 0;
    const auto draw = [&](const auto&) {
        if (options.draw && Time::Now() >= next) {
            next = Time::Now() + 2;
            session.GetWindow().Draw();
        }
    };
    player.beforePress.Add(draw);
    player.EnterOpenLevel();
    for (int wins = 0, losses = 0; !session.HasFailed();) {
        player.Prepare();
        const Attempt attempt = player.Fight(draw);
        Print(attempt);
        wins += attempt.won ? 1 : 0;
        losses = attempt.won ? 0 : losses + 1;
        if (wins == options.levels || options.player == PlayerKind::idle ||
            (options.player == PlayerKind::frugal && losses == FrugalPatience)) {
            break;
        }
        if (losses == GoodPatience) {
            throw std::runtime_error("the campaign has come to a standstill");
        }
        player.GoOn(attempt);
    }
    return session.Finish();
}

}  // namespace dralm::playtest
