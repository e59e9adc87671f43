/*
 * Turns the taps of the page into a choice of stage and rank, and that choice into a battle or a
 * refill of stamina. The choice lives in `baseData.selectedStage`, where other parts can change
 * it, while `shownStage_` remembers the choice the page was last drawn for, so that `onEnter` can
 * tell when to redraw. `showMenu1` has to run first, since it creates the bar, the map and the
 * panel that the other methods use unchecked. Changes to the progress record go through
 * `scene_.transact`, and the page moves on if that succeeds.
 */
#include "Classes/home/stage/StagePage.h"

#include <algorithm>

#include "Classes/common/Constants.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/timers/NetworkClock.h"
#include "Classes/toolkit/Transitions.h"

namespace {

/// The buddies whose bonds raise the stamina maximum.
constexpr char bondedBuddies[] = "ITEM_ID >= 301 AND ITEM_ID <= 318";

}  // namespace

void StagePage::showMenu1() {
    // Worked out once here and kept, and `staminaMax` builds on it from then on.
    staminaBonus = rules::staminaBonus(scene_.motimonoDao.findByWhere(bondedBuddies));
    statusBar_.emplace(scene_, page_);
    map_.emplace(scene_, page_);
    rankPanel_.emplace(scene_, page_);
    // An arena or story battle leaves its mode in the place of a stage.
    if (areaOf(baseData.selectedStage) == 0) baseData.selectedStage = std::clamp(info.stage, firstStage, lastStage);
    // The selection has a real area by now, which the map needs: `areaInfo` throws for area 0.
    showArea(baseData.selectedStage);
}

void StagePage::onEnter() {
    // The story may have moved the player on to a new area meanwhile.
    if (shownStage_ != baseData.selectedStage) showArea(baseData.selectedStage);
    updateStamina();
    showPurse();
}

void StagePage::onClickMenu1(ButtonSprite& button) {
    switch (const HomeTag tag = tagOf(button)) {
        case HomeTag::BtnLeft: turnArea(-1); break;
        case HomeTag::BtnRight: turnArea(1); break;
        case HomeTag::StageIcon: pickStage(button.getTag2()); break;
        case HomeTag::BtnUse: refillStamina(); break;
        case HomeTag::BtnLevel1:
        case HomeTag::BtnLevel2:
        case HomeTag::BtnLevel3:
        // `BtnLevel3` lies 2 after `BtnLevel1`, and 2 + 1 gives `Rank3`.
        case HomeTag::BtnLevel4: pickRank(static_cast<StageRank>(toInt(tag) - toInt(HomeTag::BtnLevel1) + 1)); break;
        default: break;
    }
}

void StagePage::showArea(int stage) {
    // Takes the selection and not the argument, since the two can differ after `turnArea`. With
    // the argument, `onEnter` would see a change where there was none and draw again.
    shownStage_ = baseData.selectedStage;
    map_->show(stage);
    rankPanel_->close();
}

void StagePage::turnArea(int step) {
    const int area = areaOf(baseData.selectedStage) + step;
    // The place is carried along while the new area is shown as at its first stage: from 34, a
    // step right selects 44 and shows 41.
    baseData.selectedStage = stageNumber(area, placeOf(baseData.selectedStage));
    showArea(stageNumber(area, 1));
}

void StagePage::pickStage(int place) {
    // Both are set together, so the next `onEnter` does not take the pick for a change from
    // outside and close the panel.
    shownStage_ = baseData.selectedStage = stageNumber(areaOf(baseData.selectedStage), place);
    map_->pick(shownStage_);
    rankPanel_->open(shownStage_);
    map_->giveWayTo(rankPanel_->area());
    holdInputFor(RankPanel::openingSeconds);
}

void StagePage::pickRank(StageRank rank) {
    // Stored even when the stamina falls short, because `startBattle` can also be called from
    // outside and leaves with the rank stored here.
    baseData.selectedRank = rank;
    if (info.kodoP >= rankPanel_->cost()) return startBattle();
    scene_.boxes->showMessageDai(
        "You don't have enough Stamina.\nYou can fully recover with 15 Gems.\nUse Gems? Or watch a video to play.");
}

void StagePage::startBattle() {
    // A battle whose start cannot be stored would not keep its result either, so it does not begin.
    const bool saved = scene_.transact([this] {
        // The battle is about to take the cost, so the first minute of regeneration starts now.
        if (info.kodoP >= staminaMax()) info.timestamp = rules::staminaTimestamp(baseData.netTime);
    });
    if (!saved) return;
    // Set after the save has succeeded, so a failed save leaves the page open to input.
    scene_.inputBusy = true;
    showWipe(resourceUtil, scene_);
    showLoading(resourceUtil, scene_, randomClerk(info.stage));
    fadeMusicOutOverWipe(scene_);
    // The switch waits until the wipe has run its length.
    after(wipeSeconds, [this] {
        baseData.togijoBattle = false;
        switchToBattle(resourceUtil);
    });
}

void StagePage::refillStamina() {
    if (info.juel < rules::staminaRefillPrice) return scene_.boxes->showMessage("You don't have enough Gems.");
    scene_.boxes->close();
    const bool saved = scene_.transact([this] {
        // Fills up to the maximum whatever was left, and in the same transaction as the price, so
        // that gems and stamina are stored together.
        info.kodoP = staminaMax();
        info.juel -= rules::staminaRefillPrice;
    });
    if (!saved) return;
    showPurse();
    updateStamina();
}

void StagePage::updateStamina() {
    // Regeneration is counted against the network time, so without one the bar shows no figure at
    // all.
    if (!NetworkClock::isSet(baseData.netTime)) return statusBar_->showStaminaUnknown();
    const auto wait = rules::regenerateStamina(info, staminaMax(), baseData.netTime);
    // Comes after the regeneration, because the bar reads `info.kodoP` for itself. An empty wait
    // makes it say "Full".
    statusBar_->showStamina(staminaMax(), wait);
}

int StagePage::staminaMax() const {
    return rules::staminaMax(info, staminaBonus);
}
