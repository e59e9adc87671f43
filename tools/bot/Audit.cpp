/*
 * Compares what the save and the navigator recorded with fixed totals, and returns a line of text
 * for each difference. An empty result means that the run was whole.
 */
#include "tools/bot/Audit.h"

#include "Classes/rules/Arenas.h"
#include "engine/base/Log.h"

namespace bot {
namespace {

constexpr int stageCount = 64;
constexpr int eventCount = 16;
constexpr int witchBattleCount = 2;

}  // namespace

std::vector<std::string> shortfalls(const Navigator& navigator) {
    std::vector<std::string> found;
    // Reports a count that is too high as well as one too low, for example "stages cleared: 63 of
    // 64".
    const auto expect = [&found](const std::string& what, std::ptrdiff_t count, int wanted) {
        if (count != wanted) found.push_back(what + ": " + std::to_string(count) + " of " + std::to_string(wanted));
    };

    Info saved = *InfoDao().findAll();
    expect("stages cleared", std::ssize(StageDao().findByWhere("STAGE > 10 AND RANK = 1 AND CLEAR_FLG = 1")),
           stageCount);
    for (const Town town : {Town::Town1, Town::Town2, Town::Town3}) {
        expect("wins in " + arenaName(town), rules::arenaRecord(saved, town), challengersIn[town]);
    }
    expect("witch battles fought", std::ssize(navigator.duels()), witchBattleCount);
    expect("events played", std::ssize(navigator.eventsSeen()), eventCount);
    // The count above comes from the navigator's own record; this checks event by event that the
    // save holds them too.
    for (int event = 1; event <= toInt(EventId::Event13); ++event) {
        if (saved.eventFlg(event) != EventState::Seen) found.push_back("not saved: event " + std::to_string(event));
    }
    for (const std::string& name : engine::takeMissing()) found.push_back("missing asset: " + name);
    return found;
}

}  // namespace bot
