/*
 * Moves a new save forward through the story with the game's own rules, then gives the hero a
 * level, money and gear to match. The progress builds up in one Info in memory, while cleared
 * stages, items and equipment go to their tables along the way. The Info is written last, so a
 * step added after that update would be lost unless it saves its own changes.
 */
#include "tools/soak/StartingSave.h"

#include <algorithm>

#include "Classes/data/Daos.h"
#include "Classes/data/Transaction.h"
#include "Classes/rules/Progress.h"
#include "Classes/rules/Unlocks.h"
#include "Classes/rules/WeaponLevels.h"

namespace soak {
namespace {

struct StorySteps {
    int least;
    int most;
};

// The ranges adjoin without overlapping, so a number of steps belongs to one era only.
constexpr EnumTable<Era, StorySteps, 3> stepsInto{{{{0, 14}, {15, 52}, {53, 80}}}};

Stage furthestStage(const Info& info) {
    return *StageDao().findByWhereUnique("RANK = 1 AND STAGE = " + std::to_string(info.stage));
}

// Takes a copy, so that asking whether an event is due doesn't use it up in the caller's Info.
bool isEventDue(Info info) {
    return rules::takeDueEvent(info).event != EventId::None || info.event10Flg == EventState::Pending;
}

/// Sees the event that is due, or else clears the next stage.
void takeStoryStep(Info& info) {
    // A step does one thing at most, and the order decides which: events come before the next
    // stage. Once the stage is cleared and event12Flg has moved on, a step may change nothing.
    if (rules::takeDueEvent(info).event != EventId::None) return;
    if (info.event10Flg == EventState::Pending) {
        info.event10Flg = EventState::Seen;
        info.event11Flg = EventState::Pending;
    } else if (Stage stage = furthestStage(info); stage.clearFlg == 0) {
        rules::recordFirstClear(info, stage);
        StageDao().update(stage);
    } else if (info.event12Flg == EventState::NotReached) {
        info.event12Flg = EventState::Pending;  // the third arena's portal
    }
}

void advanceStory(Info& info, Era era, Chance& chance) {
    for (int steps = chance.between(stepsInto[era].least, stepsInto[era].most); steps > 0; --steps) takeStoryStep(info);
    // The other half goes on until an event is due. The test of event13Flg ends the loop for a
    // story that is over.
    if (chance.oneIn(2)) return;
    while (!isEventDue(info) && info.event13Flg != EventState::Seen) takeStoryStep(info);
}

/// Owns one of the items of those kinds that the player may have met, and gives the copy's id.
int ownAny(const std::string& kinds, int level, const Info& info, Chance& chance) {
    const auto items = ItemDao().findByWhere(kinds + " AND STAGE <= " + std::to_string(info.stage));
    // An id of 0 stands for an empty slot.
    if (items.empty()) return 0;
    MotimonoDao().insert({.itemId = chance.among(items)->id, .level = level});
    // last_insert_rowid() gives the latest insert on the connection, so no other insert may come
    // between these two lines.
    return MotimonoDao().findByWhereUnique("ID = last_insert_rowid()")->id;
}

void equip(const Info& info, Chance& chance) {
    constexpr int spareItems = 15;
    const auto own = [&](const std::string& kinds) {
        return ownAny(kinds, chance.between(1, rules::maxWeaponLevel), info, chance);
    };
    for (int spare = 0; spare < spareItems; ++spare) own("KIND <= 10 AND GOLD > 0");

    Soubi soubi = *SoubiDao().findAll();
    // The first two slots draw on other kinds than the later ones. Slots from bukiSu on keep what
    // they had.
    for (int slot = 0; slot < info.bukiSu; ++slot) soubi.buki(slot) = own(slot < 2 ? "KIND <= 7" : "KIND IN (7, 8)");
    for (int slot = 0; slot < info.bouguSu; ++slot) soubi.bougu(slot) = own(slot == 0 ? "KIND = 9" : "KIND = 10");
    soubi.otomoMotimonoId = ownAny("KIND = 12 AND MISE_FLG = 1", chance.between(1, 5), info, chance);
    SoubiDao().update(soubi);
}

void inventHero(Info& info, Chance& chance) {
    constexpr int purses[] = {0, 500, 100'000, 50'000'000};
    info.level = std::min(furthestStage(info).level * chance.between(1, 4), rules::maxHeroLevel);
    info.gold = chance.among(purses);
    info.juel = chance.among(purses) / 100;
    // The present number is the lower bound, so slots that the story has opened are never taken
    // away.
    info.bukiSu = chance.between(info.bukiSu, Soubi::slotCount);
    info.bouguSu = chance.between(info.bouguSu, Soubi::slotCount);
    info.playerId = static_cast<CharacterId>(chance.between(1, rules::unlockedCharacterCount(info)));
}

}  // namespace

void inventSave(Driver& game, Era era, Chance& chance) {
    // Short roads and frail foes bring more bosses, clears and events within reach.
    constexpr int roads[] = {1, 1, 2, 3, 5, 99};
    constexpr int frailties[] = {1, 5, 30, 1000};
    game.sql("UPDATE STAGE SET KYORI = min(KYORI, " + std::to_string(chance.among(roads)) + ") WHERE STAGE > 10");
    // Weak foes keep at least 1 HP: 20 / 30 would fall below that and is raised to 1.
    game.sql("UPDATE MON SET HP = max(1, HP / " + std::to_string(chance.among(frailties)) + ")");
    if (chance.oneIn(2)) markHelpAsSeen(game);

    const Transaction transaction;
    Info info = *InfoDao().findAll();
    info.lowFlg = chance.oneIn(3) ? OnOff::On : OnOff::Off;
    const bool newGame = era == Era::Early && chance.oneIn(3);
    if (!newGame) {
        // The early era may draw 0 steps, so this one ensures that only a new game has none behind
        // it.
        takeStoryStep(info);
        advanceStory(info, era, chance);
        // The hero comes after the story, whose stage sets the level, and before the gear, which
        // fills the slots opened here.
        inventHero(info, chance);
        equip(info, chance);
    }
    InfoDao().update(info);
}

void markHelpAsSeen(Driver& game) {
    game.sql("UPDATE INFO SET HELP1_FLG = 1, HELP2_FLG = 1, HELP3_FLG = 1, HELP4_FLG = 1, HELP8_FLG = 1");
}

}  // namespace soak
