// The commands of the playtest tool, each in a file of its own. They return the exit status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/AutoPlayer.h"
#include "playtest/Session.h"

namespace dralm::playtest {

struct ViewOptions {
    std::vector<std::string> scenes{"ModelEditor"};
    /// Without a file the scenes are shown in a window.
    std::string shotFile;
    double seconds = 1;
    /// How many more frames to draw against the clock.
    int timedFrames = 0;
};

/// Loads just some scenes, to look at them.
int View(const SessionOptions& sessionOptions, const ViewOptions& options);

struct BenchOptions {
    int soldiers = 200;  // of both armies together
    bool draw = false;
    int level = 1;
    /// For a picture of the last frame.
    std::string shotFile;
};

/// Times ten seconds of a fight between two armies, and prints the figures as one line of JSON.
int Bench(const SessionOptions& sessionOptions, const BenchOptions& options);

struct CampaignOptions {
    int levels = 30;
    PlayerKind player = PlayerKind::good;
    bool draw = false;
    /// Describes each stall on the standard error, before the row of its battle.
    bool traceStalls = false;
};

/// Plays from the home screen until so many levels are won, and prints a line of JSON an attempt.
int Campaign(const SessionOptions& sessionOptions, const CampaignOptions& options);

/// Saves a named picture of every screen and pop-up in the folder.
int Tour(const SessionOptions& sessionOptions, const std::string& folder);

struct MonkeyOptions {
    double minutes = 10;
    bool draw = false;
};

/// Taps, drags, pauses, resizes and breaks off videos at random. Fails on a screen without a way
/// out.
int Monkey(const SessionOptions& sessionOptions, const MonkeyOptions& options);

struct PayOptions {
    int levels = 0;   // from the first; all when 0
    int tries = 100;  // in each level
    bool verbose = false;
    /// Red units may come near the hero and fight at its camps; the hero cannot fall instead.
    bool enemies = false;
    std::uint64_t seed = 1;
    /// For a picture of the hero at its first payment in each level, the level's number appended.
    std::string shotFile;
};

/// Walks the hero onto its camps' pads with their prices in hand, and fails when a camp is slow
/// to take them, or takes them while the hero waits just short of its stone sign, or when the pad
/// does not light up under the hero. Prints a line of JSON a level and one for all.
int PaySoak(const SessionOptions& sessionOptions, const PayOptions& options);

struct EnterOptions {
    int level = 1;
    double seconds = 20;  // of the battle
    /// When the level is refused, this one is entered next.
    int then = 0;
};

/// Goes from the home screen into the level and plays into its battle. Prints one line of JSON
/// with the outcome: "plays", "refused" (back on the level list with a tip, and then how the next
/// level went), "refused, back home", "refused at start" or where the game stood still; fails on
/// the last kind.
int Enter(const SessionOptions& sessionOptions, const EnterOptions& options);

}  // namespace dralm::playtest
