/*
 * Plays one change to a save over and over, each time in a fresh directory, while the disk fails
 * or the process dies at a chosen write. It first records the save without the change and with all
 * of it, and counts the writes of an undisturbed run. After each faulty run a new Driver opens the
 * save, whose tables must then equal one of those two contents; a mixture ends the trial with an
 * exception.
 */
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/data/Schema.h"
#include "engine/base/Log.h"
#include "tests/support/TempDirectory.h"
#include "tools/soak/Changes.h"
#include "tools/soak/FaultyDisk.h"
#include "tools/soak/Soak.h"

namespace soak {
namespace {

/// The rows of each table.
using Content = std::map<std::string, std::vector<SqlRow>>;

struct NamedFault {
    DiskFault fault;
    const char* name;
};

constexpr NamedFault faults[] = {
    {DiskFault::Kill, "kills"},
    {DiskFault::OneFailure, "failed-writes"},
    {DiskFault::Breakdown, "breakdowns"},
};

// Seed and clock are fixed because a write number from the undisturbed run means something only if
// later runs repeat it.
Driver::Options optionsFor(const TempDirectory& save) {
    return {.save = save.path(), .seed = 1, .clock = 1'700'000'000};
}

/// What the next start finds.
Content contentOf(const TempDirectory& save) {
    Driver game(optionsFor(save));
    game.start();
    for (const auto& file : std::filesystem::directory_iterator(save.path())) {
        if (file.path().extension().string().starts_with(".unreadable")) throw std::runtime_error("the save is lost");
    }
    game.sql("UPDATE INFO SET TIMESTAMP = ''");  // the stamina's clock runs whatever the player does
    Content content;
    for (const TableDefinition& table : tableDefinitions())
        content[table.tableName] = game.sql("SELECT * FROM " + table.tableName);
    return content;
}

/// What any later change to the settings or the equipment would store.
void saveRecordsInMemory() {
    const BaseData& state = *BaseData::shared();
    if (!state.currentInfo) return;
    InfoDao().update(*state.currentInfo);
    SoubiDao().update(*state.currentSoubi);
}

/// Gives the number of writes that the change took.
int play(const Change& change, const TempDirectory& save, DiskFault fault = DiskFault::None, int faultyWrite = 0) {
    Driver game(optionsFor(save));
    change.approach(game);
    // The disk comes after the approach, so write 0 is the first one of the change itself.
    std::optional<FaultyDisk> disk(std::in_place, fault, faultyWrite);
    change.make(game);
    const int writes = disk->writes();
    disk.reset();
    // The disk works again here, so anything that a failed write left changed in memory now
    // reaches the save and shows up as half a change.
    saveRecordsInMemory();
    return writes;
}

void playUntilKilled(const Change& change, const TempDirectory& save, int fatalWrite) {
    const pid_t child = fork();
    if (child == 0) {
        // An exception ends the child here through std::terminate instead of unwinding into its
        // copy of the parent's trial. That is a SIGABRT, which the parent doesn't accept as the
        // kill.
        [&]() noexcept { play(change, save, DiskFault::Kill, fatalWrite); }();
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    const bool killed =
        child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed) throw std::runtime_error("the game did not get as far as that write");
}

Content contentBefore(const Change& change) {
    const TempDirectory save;
    {
        // The Driver has to be gone before contentOf opens the same save with another.
        Driver game(optionsFor(save));
        change.approach(game);
    }
    return contentOf(save);
}

Content contentAfter(const Change& change, DiskFault fault, int faultyWrite) {
    const TempDirectory save;
    if (fault == DiskFault::Kill) {
        playUntilKilled(change, save, faultyWrite);
    } else {
        play(change, save, fault, faultyWrite);
    }
    return contentOf(save);
}

std::string differingTables(const Content& one, const Content& other) {
    std::string names;
    for (const auto& [name, rows] : one) {
        if (rows != other.at(name)) names += " " + name;
    }
    return names;
}

}  // namespace

// With 10 writes and a stride of 4 the faults strike at writes 9, 5 and 1, which makes nine runs.
// The stride must be positive for the loop to end.
Tally interruptSaving(const std::string& name, int stride) {
    const Change& change = changeNamed(name);
    const Content before = contentBefore(change);
    const TempDirectory undisturbed;
    const int writes = play(change, undisturbed);
    const Content whole = contentOf(undisturbed);
    // With no writes the loop below would not run, and the trial would pass untested.
    if (writes == 0) throw std::runtime_error("no write was seen");
    engine::log("the change takes %d writes and alters:%s", writes, differingTables(before, whole).c_str());

    Tally tally{{"writes", writes}};
    // From the last one down, so that every stride includes the write that commits.
    for (int write = writes - 1; write >= 0; write -= stride) {
        for (const auto& [fault, faultName] : faults) {
            engine::log("%s at write %d", faultName, write);
            const Content found = contentAfter(change, fault, write);
            if (found != before && found != whole) {
                throw std::runtime_error("half a change is saved. Altered:" + differingTables(found, before) +
                                         ". Unlike the whole change:" + differingTables(found, whole));
            }
            ++tally[faultName];
            ++tally[found == whole ? "found-whole" : "found-undone"];
        }
    }
    return tally;
}

}  // namespace soak
