// Plays the whole game by touch, and fails unless it gets to the end with nothing left out.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "engine/base/Log.h"
#include "tests/support/TempDirectory.h"
#include "tools/bot/Audit.h"
#include "tools/bot/Campaign.h"
#include "tools/drive/Arguments.h"

namespace {

// The game's clock starts here and advances by frames, so a run does not depend on the day it is
// made.
constexpr std::int64_t startOfTime = 1'700'000'000;

constexpr char usage[] =
    "usage: vandrel-bot [--seed N] [--afresh] [--no-practice]\n"
    "  --afresh       start each battle at its par, giving up the levels that earlier ones needed\n"
    "  --no-practice  do not replay a stage to master the characters\n";

struct Options {
    // A run without --seed uses 1, so it draws the same random numbers each time.
    std::optional<std::uint32_t> seed = 1;
    bot::Regimen regimen;
};

std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--afresh") {
            options.regimen.afresh = true;
        } else if (name == "--no-practice") {
            // The order of these tests matters. For "--seed 7" the index moves on to the value, is
            // checked against the end, and only then is the value read. A missing value or one
            // like "7x" fails.
            options.regimen.practises = false;
        } else if (name != "--seed" || ++i == argc || !readNumber(argv[i], options.seed)) {
            return std::nullopt;
        }
    }
    return options;
}

bool playThrough(const Options& options) {
    // Declared before the game, so that the directory is removed only after the driver has been
    // destroyed.
    const TempDirectory save;
    Driver game({save.path(), options.seed, startOfTime});
    game.start();
    bot::Campaign campaign(game, options.regimen, std::cout);
    campaign.play();

    // Getting through play is not enough: anything listed here still fails the run.
    const std::vector<std::string> shortfalls = bot::shortfalls(campaign.navigator());
    for (const std::string& shortfall : shortfalls) std::cerr << shortfall << '\n';
    if (shortfalls.empty()) std::cout << "played to the end: every stage, arena, witch battle and event\n";
    return shortfalls.empty();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = readOptions(argc, argv);
    if (!options) {
        std::cerr << usage;
        return exitBadUsage;
    }
    // The game's chatter would tear the table apart.
    engine::setLogSink([](std::string_view) {});
    // When the bot gives up, its report arrives here as an exception. That and a shortfall both
    // end in EXIT_FAILURE, while a bad command line has its own exit code.
    try {
        return playThrough(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "vandrel-bot: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
