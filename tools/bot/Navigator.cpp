/*
 * Moves through the home scene by pressing buttons and then checking the game's own state for the
 * effect. Most moves go through pressUntil, which follows a press with settle, and settle calls
 * readOn until the home scene is idle. A battle met on the way is fought inside readOn and kept in
 * duels_, while one that was asked for is fought by playComingBattle and returned to the caller.
 */
#include "tools/bot/Navigator.h"

#include "Classes/home/stage/Areas.h"
#include "Classes/home/town/TownPage.h"

namespace bot {
namespace {

// Counted in steps of one beat: 900 seconds make 3600 steps. A battle fought within settle uses up
// just one of them.
constexpr int longestEvent = Hands::beatsIn(900);
constexpr int longestWipe = Hands::beatsIn(10);
constexpr int mostPresses = 12;
constexpr int secondsPerStaminaPoint = 60;

// Indexed by the town to be reached, not by the one that the hero is in.
constexpr EnumTable<Town, HomeTag, 3> roadTo{HomeTag::BtnIdo2, HomeTag::BtnIdo1, HomeTag::BtnIdo3};

bool isHomeIdle() {
    // The scene is tested first, so that home() is not asked for anything while another scene is
    // on.
    return isIn(SceneId::Home) && !home().inputBusy && !home().isCovered() && home().pendingEventId == EventId::None;
}

}  // namespace

void Navigator::settle() {
    hands_.repeat("get on with the story", longestEvent, isHomeIdle, [this] { readOn(); });
}

void Navigator::readOn() {
    // fight plays the battle to its end, so there is nothing left to press in this step.
    if (isIn(SceneId::Battle)) return duels_.push_back(fight(hands_));
    if (home().pendingEventId != EventId::None) eventsSeen_.insert(home().pendingEventId);
    hands_.pressFirstOf(HomeTag::BtnClose, HomeTag::BtnReviewClose);
}

void Navigator::pressUntil(HomeTag tag, const std::function<bool()>& done) {
    // The test comes before the press, so opening a tab that is open already presses nothing.
    hands_.repeat("get anywhere with button " + std::to_string(toInt(tag)), mostPresses, done, [&] {
        hands_.press(tag);
        settle();
    });
}

void Navigator::openTab(Tab tab) {
    pressUntil(static_cast<HomeTag>(tab), [tab] { return home().currentTab == tab; });
}

void Navigator::catchUpOnStory() {
    const auto isUpToDate = [] {
        // The rule is tried on a copy. If that leaves the copy equal to the record, no event is
        // due, and the game's own record stays untouched.
        Info ahead = info();
        rules::takeDueEvent(ahead);
        return ahead == info();
    };
    pressUntil(HomeTag::BtnMenu4, isUpToDate);
}

Outcome Navigator::playComingBattle() {
    hands_.repeat(
        "start a battle", longestWipe, [] { return isIn(SceneId::Battle); }, [this] { hands_.rest(); });
    const Outcome outcome = fight(hands_);
    // catchUpOnStory presses nothing when no event is due, so the return to an idle home scene has
    // to be awaited here.
    settle();
    catchUpOnStory();
    return outcome;
}

Outcome Navigator::playFirstBattle() {
    hands_.repeat(
        "leave the title", longestWipe, [] { return !isIn(SceneId::Title); }, [this] { hands_.tapSky(); });
    return playComingBattle();
}

Outcome Navigator::playStage(const Stage& stage) {
    openTab(Tab::Stage);
    // The wait covers the whole cost rather than what is lacking: a stage with kodoP 5 means 300
    // seconds away.
    if (info().kodoP < stage.kodoP) hands_.comeBackAfter(stage.kodoP * secondsPerStaminaPoint);

    const auto areasAhead = [&] { return areaOf(stage.stage) - areaOf(BaseData::shared()->selectedStage); };
    // The direction is chosen once, from the sign, while the distance is worked out anew before
    // each press. From area 1 to area 3 it is 2, hence BtnRight; at 0 neither button is pressed.
    pressUntil(areasAhead() > 0 ? HomeTag::BtnRight : HomeTag::BtnLeft, [&] { return areasAhead() == 0; });
    const auto showsRanks = [this] { return hands_.sees(HomeTag::BtnLevel1); };
    hands_.repeat("pick the stage", mostPresses, showsRanks, [&] {
        hands_.press(HomeTag::StageIcon, placeOf(stage.stage));
        settle();
    });
    hands_.press(HomeTag::BtnLevel1);
    return playComingBattle();
}

Outcome Navigator::playArena(Town town) {
    travelTo(town);
    openTab(Tab::Arena);
    hands_.press(HomeTag::BtnTogijo);
    return playComingBattle();
}

void Navigator::travelTo(Town town) {
    const auto hasArrived = [town] { return BaseData::shared()->town() == town; };
    // One round takes one road. Where the way leads through Town2, the first round gets that far
    // and the next finds the direct button.
    hands_.repeat("reach the town", mostPresses, hasArrived, [&] {
        openTab(Tab::Town);
        // Where there is no direct road, the way leads through the Empire.
        if (!hands_.tryPress(roadTo[town])) hands_.press(roadTo[Town::Town2]);
        settle();
    });
}

// Only the name of `ware` is used, so a row with nothing else filled in will do.
void Navigator::buy(Shop shop, const ListViewItem& ware) {
    const auto isInside = [] { return home().townPage->shopMode().has_value(); };
    openTab(Tab::Town);
    pressUntil(static_cast<HomeTag>(shop), isInside);
    hands_.rest();
    const auto purse = [] { return std::pair(info().gold, info().juel); };
    const auto before = purse();
    choose(ware);
    // A purchase shows in a change of gold or juel, so the ware must have a price.
    if (purse() == before) hands_.giveUp("buy " + ware.name);
    hands_.press(HomeTag::BtnCancel);
    settle();
    hands_.rest();
}

void Navigator::choose(const ListViewItem& row) {
    hands_.tapRow(row.name);
    hands_.press(HomeTag::BtnOk);
}

void Navigator::equipWeapon(int slot, const ListViewItem& owned) {
    openTab(Tab::Equipment);
    hands_.pressNth(HomeTag::BukiSlot, slot);
    hands_.tryPress(owned.item->kind == ItemKind::Item ? HomeTag::BtnKindItem : HomeTag::BtnKindBuki);
    choose(owned);
}

void Navigator::equipArmour(int slot, const ListViewItem& owned) {
    openTab(Tab::Equipment);
    // Slot 0 has a tag of its own and the others share one, so slot 3 is the button at index 2
    // among those.
    slot == 0 ? hands_.press(HomeTag::BouguSlot1) : hands_.pressNth(HomeTag::BouguSlot, slot - 1);
    choose(owned);
}

void Navigator::takeAlong(const ListViewItem& buddy) {
    openTab(Tab::Character);
    pressUntil(HomeTag::BtnOtomo, [this] { return hands_.sees(HomeTag::BtnCancel); });
    choose(buddy);
}

void Navigator::playAs(CharacterId character) {
    if (info().playerId == character) return;
    openTab(Tab::Character);
    pressUntil(HomeTag::BtnRight, [character] { return info().playerId == character; });
}

}  // namespace bot
