/*
 * Runs the trial named on the command line and prints its tally on standard output, one count to a
 * line. Messages go to standard error, and an exception becomes a failing exit status.
 */
#include <cstdlib>
#include <iostream>

#include "Classes/common/Utility.h"
#include "tools/soak/Soak.h"

namespace {

constexpr int exitBadUsage = 2;
constexpr char usage[] =
    "usage: vandrel-soak play SEED INPUTS\n"
    "       vandrel-soak save start|trade|arena|battle|event|event-in-town STRIDE\n"
    "       vandrel-soak read SEED FILES\n";

soak::Tally runTrial(const std::string& trial, const std::string& subject, int amount) {
    // Handled first because its subject is the name of a change, while the other trials read
    // theirs as a seed.
    if (trial == "save") return soak::interruptSaving(subject, amount);
    const auto seed = static_cast<std::uint32_t>(stringToInt(subject));
    return trial == "play" ? soak::playAtRandom(seed, amount) : soak::readDamagedFiles(seed, amount);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments leaves this empty, so the test below fails before it reads
    // argv[3].
    const std::string trial = argc == 4 ? argv[1] : "";
    if ((trial != "play" && trial != "save" && trial != "read") || stringToInt(argv[3]) <= 0) {
        std::cerr << usage;
        return exitBadUsage;
    }
    // Said first, since a crash leaves no chance to.
    std::cerr << "To replay this run: " << argv[0] << ' ' << trial << ' ' << argv[2] << ' ' << argv[3] << '\n';
    try {
        for (const auto& [what, count] : runTrial(trial, argv[2], stringToInt(argv[3]))) {
            std::cout << trial << ' ' << what << ' ' << count << '\n';
        }
    } catch (const std::exception& fault) {
        std::cerr << "vandrel-soak: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
