/*
 * Plays the game from its first battle through the stages still to be cleared, stopping before
 * certain stages to win in arenas or to practise. Stages and arenas both become a Challenge, which
 * overcome repeats until it is won, raising the hero's level after defeats. Before an attempt it
 * sets the level, then the character, then the gear. The results go out as table rows.
 */
#include "tools/bot/Campaign.h"

#include <algorithm>
#include <iomanip>
#include <map>

#include "Classes/home/stage/Areas.h"
#include "Classes/rules/Arenas.h"
#include "Classes/rules/Opponents.h"
#include "Classes/rules/Progress.h"
#include "Classes/rules/WeaponLevels.h"
#include "tools/bot/Training.h"

namespace bot {

struct Campaign::ArenaGoal {
    int beforeStage;
    Town town;
    int wins;
};

namespace {

// Attempts made at one level before it is raised.
constexpr int triesPerLevel = 2;
constexpr int mostTries = 60;

constexpr int practiceFromStage = 71;
/// The easiest stage that gives mastery points at any level.
constexpr int practiceStage = 51;
// A limit for one character, not for the whole practice.
constexpr int mostPractice = 100;

// Adds a tenth, rounded down, but at least 1: 5 becomes 6 and 25 becomes 27, up to the highest
// hero level.
int raised(int level) {
    return std::min(level + std::max(level / 10, 1), rules::maxHeroLevel);
}

/// Levels come quickly to a weapon in use, but an area's new ones start from the bottom.
int weaponLevelAt(int stage) {
    const int headStart = areaOf(stage) == 1 ? 0 : 3;
    return areaOf(stage) > 6 ? rules::maxWeaponLevel : std::min(headStart + placeOf(stage), rules::maxWeaponLevel);
}

CharacterId characterFor(const Info& info) {
    if (info.playerCount >= toInt(CharacterId::Emperor)) return CharacterId::Emperor;
    return info.playerCount >= toInt(CharacterId::Swordsman) ? CharacterId::Swordsman : CharacterId::Lord;
}

// Counts defeats by the last foe seen, with bosses apart from ordinary foes of the same name.
// Gives text such as "  Foe x2, Other (boss) x1" in order of name, or nothing when no attempt was
// lost.
std::string defeatsOf(const std::vector<Outcome>& outcomes) {
    std::map<std::string, int> counts;
    for (const Outcome& outcome : outcomes) {
        if (!outcome.won) ++counts[outcome.lastFoe + (outcome.lastFoeWasBoss ? " (boss)" : "")];
    }
    std::string text;
    for (const auto& [foe, count] : counts) text += (text.empty() ? "  " : ", ") + foe + " x" + std::to_string(count);
    return text;
}

}  // namespace

// The stream is kept by reference and must outlive the campaign.
Campaign::Campaign(Driver& game, Regimen regimen, std::ostream& out) : hands_(game), regimen_(regimen), out_(out) {}

void Campaign::play() {
    // A first visit to each arena is for a weapon slot or the portal, and a second for the champion.
    static constexpr ArenaGoal arenaGoals[] = {
        {41, Town::Town1, 6}, {62, Town::Town1, challengersIn[Town::Town1]},
        {66, Town::Town2, 4}, {91, Town::Town2, challengersIn[Town::Town2]},
        {91, Town::Town3, 4}, {99, Town::Town3, challengersIn[Town::Town3]},
    };

    out_ << "battle        par  level  tries  lost to\n";
    const Outcome first = navigator_.playFirstBattle();
    if (first.won) printLine("stage 11", 1, 1, {first});

    // The list is read after the first battle and not again, so stages cleared by then are left
    // out. An arena goal is tried only when its stage is in this list.
    for (const auto& stage : StageDao().findByWhere("STAGE > 10 AND RANK = 1 AND CLEAR_FLG = 0 ORDER BY STAGE")) {
        if (regimen_.practises && stage->stage >= practiceFromStage) masterCharacters();
        for (const ArenaGoal& goal : arenaGoals) {
            // Goals for the same stage run in table order: before stage 91, the rest of Town2
            // comes ahead of Town3.
            if (goal.beforeStage == stage->stage) winInArena(goal);
        }
        clearStage(*stage);
    }
}

void Campaign::masterCharacters() {
    const Stage stage = *StageDao().findByWhereUnique("RANK = 1 AND STAGE = " + std::to_string(practiceStage));
    int battles = 0;
    for (const auto& character : PlayerDao().findByWhere("ID <= " + std::to_string(info().playerCount))) {
        // Looks the character up again each time, because the record from the loop's query does
        // not follow the levels gained since.
        const auto isMastered = [&] { return PlayerDao().findById(character->id)->level >= rules::masteredLevel; };
        hands_.repeat("master the " + character->name, mostPractice, isMastered, [&] {
            navigator_.playAs(character->id);
            outfitter_.prepare(weaponLevelAt(info().stage));
            // The outcome is ignored: practice goes on until the character is mastered, and a lost
            // battle counts as one too.
            navigator_.playStage(stage);
            ++battles;
        });
    }
    if (battles > 0) out_ << "(" << battles << " battles of practice)" << std::endl;
}

void Campaign::clearStage(const Stage& stage) {
    // A duel can take place while the stage is being played. The navigator's list growing shows
    // that one did, and the latest gets a row of its own, with the hero's current level as its
    // par.
    const std::size_t duelsBefore = navigator_.duels().size();
    overcome({"stage " + std::to_string(stage.stage), stage.level, [&] { return navigator_.playStage(stage); }});
    if (navigator_.duels().size() > duelsBefore) {
        printLine("witch", info().level, info().level, {navigator_.duels().back()});
    }
}

void Campaign::winInArena(const ArenaGoal& goal) {
    // Par is the level of the last opponent that the goal requires, not of the first.
    const int par = rules::opponentLevel({.mode = rules::arenaOf(goal.town).mode}, {.num = goal.wins}, 0);
    const std::string name = arenaName(goal.town) + " x" + std::to_string(goal.wins);
    overcome({name, par, [&] {
                  Outcome outcome = navigator_.playArena(goal.town);
                  // Replaces the result of the last fight: with a goal of 6, a visit that ends in
                  // defeat after 6 wins still counts as won.
                  outcome.won = info().lastTogijoClearSu >= goal.wins;
                  return outcome;
              }});
}

void Campaign::overcome(const Challenge& challenge) {
    int level = challenge.par;
    std::vector<Outcome> outcomes;
    // Before the first attempt there are no outcomes, and back() would be undefined.
    const auto isWon = [&] { return !outcomes.empty() && outcomes.back().won; };
    hands_.repeat("win " + challenge.name, mostTries, isWon, [&] {
        // With a par of 20, attempts 1 and 2 are at level 20, 3 and 4 at 22, and the fifth at 24,
        // unless the hero's own level is higher and kept.
        if (!outcomes.empty() && outcomes.size() % triesPerLevel == 0) level = raised(level);
        // Keeps the hero from dropping to a lower par after a harder battle.
        if (!regimen_.afresh) level = std::max(level, info().level);
        training::setLevel(level);
        navigator_.playAs(characterFor(info()));
        outfitter_.prepare(weaponLevelAt(info().stage));
        outcomes.push_back(challenge.attempt());
    });
    printLine(challenge.name, challenge.par, level, outcomes);
}

void Campaign::printLine(const std::string& battle, int par, int level, const std::vector<Outcome>& outcomes) {
    out_ << std::left << std::setw(12) << battle << std::right << std::setw(5) << par << std::setw(7) << level
         << std::setw(7) << outcomes.size() << defeatsOf(outcomes) << std::endl;
}

}  // namespace bot
