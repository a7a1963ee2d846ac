// Drives the real game without a person. Only this file knows the command line.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "playtest/Commands.h"

using namespace dralm;
using namespace dralm::playtest;

namespace {

// Binds the options that all commands share. The app keeps references into the given struct and
// writes through them during parsing, so the struct must live until then.
void AddSessionOptions(CLI::App& app, SessionOptions& options) {
    const std::map<std::string, DeviceLanguage> languages{
        {"en", DeviceLanguage::English},
        {"zh_CN", DeviceLanguage::SimplifiedChinese},
        {"zh_TW", DeviceLanguage::TraditionalChinese}};
    app.add_option("--data", options.dataFolder, "The data folder; by default a fresh one");
    app.add_option("--seed", options.seed, "Of the game's random source");
    // The lambda holds its own copy of the map, as it runs after this function has returned. The
    // check runs before it and admits just the map's keys, so at() finds the name.
    app.add_option_function<std::string>(
           "--lang",
           [&options, languages](const std::string& name) {
               options.language = languages.at(name);
           },
           "The device's language")
        ->check(CLI::IsMember(languages));
    // The delimiter splits 1280x720 into 1280 and 720, and the range applies to both numbers. The
    // tie then stores them as width and height, in that order.
    app.add_option_function<std::pair<int, int>>(
           "--size",
           [&options](const std::pair<int, int>& size) {
               std::tie(options.width, options.height) = size;
           },
           "The window's pixels, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
}

}  // namespace

// Registers the commands, each with its own options struct, then lets the parser fill in the
// chosen one and call its callback. An option that isn't given leaves its field at the struct's
// initial value. The structs are locals of this function because the parser and the callbacks
// refer to them until parsing ends.
int main(int count, char** arguments) {
    CLI::App app("Plays and shows Dralm for its developers. Any logged error fails the run.");
    // Exactly one command must be named. Subcommands inherit the fallthrough when they are added,
    // so this has to come before them. It lets shared options follow the command's name too, as in
    // "view --seed 5".
    app.require_subcommand(1)->fallthrough();
    SessionOptions session;
    AddSessionOptions(app, session);
    // The callbacks return nothing to the parser, so they leave the command's result here for the
    // end of main.
    int status = 0;

    ViewOptions view;
    CLI::App& viewCommand = *app.add_subcommand("view", "Opens just some scenes")->alias("shot");
    // Names can be joined by commas: "a,b" gives two scenes.
    viewCommand.add_option("scenes", view.scenes, "Their names; by default the model editor")
        ->delimiter(',');
    viewCommand.add_option("--shot,--out", view.shotFile,
                           "Writes this PNG instead of showing them");
    viewCommand.add_option("--seconds", view.seconds, "The game time before the picture");
    viewCommand.add_option("--time", view.timedFrames, "Then times the drawing of so many frames");
    // Callbacks run inside parse, once the option values are stored, so the command sees the
    // shared options wherever they stood on the command line.
    viewCommand.callback([&] { status = View(session, view); });

    BenchOptions bench;
    CLI::App& benchCommand = *app.add_subcommand("bench", "Times a fight between two armies");
    // The range is inclusive and leaves at least one soldier for each of the two armies.
    benchCommand.add_option("--soldiers", bench.soldiers, "How many in all")
        ->check(CLI::Range(2, 2000));
    benchCommand.add_flag("--draw", bench.draw, "Times the drawing too");
    benchCommand.add_option("--level", bench.level, "The number of the level to fight in");
    benchCommand.add_option("--shot,--out", bench.shotFile, "Writes a PNG of the last frame");
    benchCommand.callback([&] { status = Bench(session, bench); });

    CampaignOptions campaign;
    CLI::App& campaignCommand = *app.add_subcommand("campaign", "Plays level after level");
    campaignCommand.add_option("--levels", campaign.levels, "How many to win")
        ->check(CLI::PositiveNumber);
    // ParseEnum's result is dereferenced without a test, which relies on the check below having
    // refused other names first. A name added to that list must therefore be one that ParseEnum
    // knows for PlayerKind.
    campaignCommand
        .add_option_function<std::string>(
            "--player",
            [&](const std::string& name) { campaign.player = *ParseEnum<PlayerKind>(name); },
            "Who plays")
        ->check(CLI::IsMember({"good", "frugal", "novice", "idle"}));
    campaignCommand.add_flag("--draw", campaign.draw, "Also draws a frame every two seconds");
    campaignCommand.add_flag("--trace-stalls", campaign.traceStalls,
                             "Describes each stall and what stands around it");
    campaignCommand.callback([&] { status = Campaign(session, campaign); });

    std::string tourFolder;
    CLI::App& tourCommand = *app.add_subcommand("tour", "Photographs every screen");
    // Without this option parsing fails, and the tour doesn't start.
    tourCommand.add_option("--out", tourFolder, "The folder for the pictures")->required();
    tourCommand.callback([&] { status = Tour(session, tourFolder); });

    MonkeyOptions monkey;
    CLI::App& monkeyCommand = *app.add_subcommand("monkey", "Uses and abuses the game at random");
    monkeyCommand.add_option("--minutes", monkey.minutes, "Of game time")
        ->check(CLI::PositiveNumber);
    monkeyCommand.add_flag("--draw", monkey.draw, "Also draws a frame after each move");
    monkeyCommand.callback([&] { status = Monkey(session, monkey); });

    PayOptions pay;
    CLI::App& payCommand =
        *app.add_subcommand("pay", "Walks onto the camps' pads and times the paying");
    // Zero passes this check, whereas the tries below must be above zero.
    payCommand.add_option("--levels", pay.levels, "How many, from the first; by default all")
        ->check(CLI::NonNegativeNumber);
    payCommand.add_option("--tries", pay.tries, "In each level")->check(CLI::PositiveNumber);
    payCommand.add_flag("--verbose", pay.verbose, "Describes each failure");
    payCommand.add_flag("--enemies", pay.enemies,
                        "Lets red units live around the hero, which cannot fall");
    payCommand.add_option("--shot,--out", pay.shotFile,
                          "Writes a PNG a level of the hero paying, as FILE-N.png");
    payCommand.callback([&] { status = PaySoak(session, pay); });

    EnterOptions enter;
    CLI::App& enterCommand =
        *app.add_subcommand("enter", "Enters a level and plays into it, and tells how far it came");
    // The number must be above zero, as must the one for the level to fall back on.
    enterCommand.add_option("--level", enter.level, "Its number")->check(CLI::PositiveNumber);
    enterCommand.add_option("--seconds", enter.seconds, "Of the battle")
        ->check(CLI::PositiveNumber);
    enterCommand.add_option("--then", enter.then, "The level to enter when that one is refused")
        ->check(CLI::PositiveNumber);
    enterCommand.callback([&] { status = Enter(session, enter); });

    // The commands run within parse, so this block also catches what they throw, not just mistakes
    // on the command line. ParseError derives from std::exception and has to be caught first.
    try {
        app.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well. The call prints the help or the error and
        // returns the matching exit code, which is 0 for help.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dralm-playtest: %s\n", error.what());
        return 1;
    }
    // Reached when parsing and the command ended without an exception, so this is the command's
    // own result.
    return status;
}
