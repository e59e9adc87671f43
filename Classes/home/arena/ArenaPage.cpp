/*
 * Shows the current town's arena and settles the run of wins just fought. `showMenu5` builds the
 * fixed parts once, and `showArena` replaces the backdrop, board, stars and clerk when the town
 * has changed. After a run, `settleRun` compares the wins with the record, has `storeRecord` save
 * a better one together with its prizes, and lets the clerk give the verdict. The record itself
 * lives in `info`, and `town_` tells whose arena is on the page.
 */
#include "Classes/home/arena/ArenaPage.h"

#include <algorithm>

#include "Classes/home/MenuScene.h"
#include "Classes/rules/Arenas.h"
#include "Classes/toolkit/Transitions.h"

namespace {

enum Layer { backdropLayer, clerkLayer, playerLayer, balloonLayer, buttonLayer = 11 };

struct ArenaLook {
    const char* backdrop;
    const char* prizeBoard;
    const char* clerk;
    const char* clerkAfterMove;  ///< for a player who has come over from another town
    float rowPitch;              ///< of the board's rows, whose sockets the stars fill
};

// A board of eleven prizes has closer rows, so that it stays clear of the tab bar.
constexpr EnumTable<Town, ArenaLook, 3> looks{{{
    {"togijo", "prizeBoard1", "tenin0", "tenin0", 48},
    {"togijo2", "prizeBoard2", "tenin10", "tenin10", 44},
    {"togijo3", "prizeBoard3", "tenin20", "tenin14", 44},
}}};

constexpr int maxStars = 10;
constexpr int seenFromBehind = 19;
constexpr char welcome[] =
    "Welcome to the Arena!\nThe prizes you win depend\non the number of people\nyou can beat in succession.\nWanna "
    "give it a shot?";

// The first case that fits wins: a run above `masteredAbove` gets the congratulations without the
// line on a new record.
std::string verdict(const rules::Arena& arena, int wins, bool isNewRecord) {
    if (wins == 0) return "Try again sometime, okay?";
    if (wins > arena.masteredAbove) return "You've just mastered the\nArena! Congratulations!";
    return winsLine(wins) + (isNewRecord ? "\nThat's a new record!" : "");
}

}  // namespace

std::string winsLine(int wins) {
    return "You beat " + std::to_string(wins) + (wins == 1 ? " person." : " people.");
}

void ArenaPage::showMenu5() {
    addButton(page_, "btnTogijo", HomeTag::BtnTogijo, {13, 133}, buttonLayer);

    ScaleSprite* balloon = resourceUtil.getScaleSprite("hukidashiDai");
    balloon->setPosition(171, 323);
    balloon->setContentSize({370, 225});
    page_.addChild(balloon, balloonLayer);
    // The text is a child of the balloon, so `showBalloon` can hide both through the text's
    // parent.
    balloonText = addText(*balloon, {183, 133},
                          {.size = 25, .font = FontType::RobotoSlab, .anchor = anchor::centre, .color = engine::black});
    showArena(looks[baseData.town()].clerk);
}

void ArenaPage::onEnter() {
    // `town_` still names the arena drawn last, so a difference means that the player has moved
    // since.
    if (town_ != baseData.town()) showArena(looks[baseData.town()].clerkAfterMove);
    showPlayer();
}

void ArenaPage::showArena(const char* clerk) {
    // Set first, because the backdrop, the board and the stars are all looked up by it.
    town_ = baseData.town();
    if (togijoBack) togijoBack->removeFromParent();
    togijoBack = addSprite(page_, looks[town_].backdrop, {0, 67}, backdropLayer);
    togijoBack->setGlobalZOrder(sceneryDepth);
    showStars();

    if (arenaClerk) arenaClerk->removeFromParent();
    arenaClerk = addFigure(page_, clerk, {379, 239}, figureScale, clerkLayer);
    arenaClerk->animate(animTenin);
    addShadow(*arenaClerk, 200, {-0.1f, 0.25f});
    greet();
}

void ArenaPage::showStars() {
    // The board is a child of the backdrop too, so it goes with the old stars and has to be added
    // again.
    togijoBack->removeAllChildren();
    addSprite(*togijoBack, looks[town_].prizeBoard, {590, 571})->setAnchorPoint({0, 1});
    const int stars = std::min(rules::arenaRecord(info, town_), maxStars);
    for (int star = 0; star < stars; ++star) {
        // Rows run downwards from 498: with a pitch of 48, the third star sits at 498 - 96 = 402.
        addSprite(*togijoBack, "hosi", {613, 498 - looks[town_].rowPitch * static_cast<float>(star)});
    }
}

void ArenaPage::showPlayer() {
    // Rebuilt on every entry, since the current character may have been changed on another page.
    if (townPlayer) townPlayer->removeFromParent();
    townPlayer = addFigure(page_, characterStrip(info.playerId), {311, 151}, figureScale, playerLayer);
    townPlayer->stopAnimation(seenFromBehind);
    townPlayer->setFlippedX(true);
    addShadow(*townPlayer, 170, {-0.14f, 0.15f});
}

void ArenaPage::greet() {
    say(welcome);
}

void ArenaPage::say(const std::string& message) {
    balloonText->setText(message, 32);
}

void ArenaPage::settleRun() {
    const int wins = info.lastTogijoClearSu;
    const int record = rules::arenaRecord(info, town_);
    // A record that could not be stored is none.
    const bool isNewRecord = wins > record && storeRecord(wins);
    say(verdict(rules::arenaOf(town_), wins, isNewRecord));
    // With prizes, the run is over only once they have been revealed.
    if (arenaPrizes.empty()) baseData.togijoBattle = false;
}

bool ArenaPage::storeRecord(int wins) {
    // Noted before the awards, which work on `info` and may change its stage. If they do, the
    // selected stage follows.
    const int furthestStage = info.stage;
    const bool stored = scene_.transact([&] {
        int& record = rules::arenaRecord(info, town_);
        for (const rules::ArenaPrize& prize : rules::newPrizes(rules::arenaOf(town_), record, wins)) award(prize);
        // Written after the loop, as `record` refers to the stored value and `newPrizes` needs the
        // former one to tell which prizes are new.
        record = wins;
    });
    // `award` has already listed the prizes for the reveal, so a failed save must empty the list
    // again.
    if (!stored) arenaPrizes.clear();
    if (info.stage != furthestStage) baseData.selectedStage = info.stage;
    showStars();
    return stored;
}

void ArenaPage::award(const rules::ArenaPrize& prize) {
    const std::shared_ptr<Item> item = scene_.itemDao.findByWhereUnique("KIND = " + std::to_string(toInt(prize.kind)) +
                                                                        " AND NUM = " + std::to_string(prize.num));
    // Listed for the reveal whatever its kind, while a copy is handed over only if `applyPrize`
    // returns true.
    arenaPrizes.push_back(item);
    if (rules::applyPrize(info, prize)) scene_.giveItem(*item);
}

void ArenaPage::onClickMenu5(ButtonSprite& button) {
    if (tagOf(button) != HomeTag::BtnTogijo) return;
    // Keeps further taps out during the wipe, so that the battle cannot be started twice.
    scene_.inputBusy = true;
    showWipe(resourceUtil, scene_);
    showLoading(resourceUtil, scene_, randomClerk(info.stage));
    after(1.1f, [this] { scene_.startSpecialBattle(rules::arenaOf(town_).mode); });
}
