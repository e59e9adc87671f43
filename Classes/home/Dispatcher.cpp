#include "Classes/home/MenuScene.h"
#include "Classes/home/arena/ArenaPage.h"
#include "Classes/home/character/CharacterPage.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/equipment/EquipmentPage.h"
#include "Classes/home/options/OptionsPage.h"
#include "Classes/home/stage/StagePage.h"
#include "Classes/home/story/Story.h"
#include "Classes/home/story/help/HelpOverlay.h"
#include "Classes/home/timers/RewardedVideo.h"
#include "Classes/home/town/TownPage.h"

void MenuScene::onClick(HomeTag tag) {
    ButtonSprite carrier;
    carrier.setTag(toInt(tag));
    onClick(carrier);
}

void MenuScene::onClick(ButtonSprite& button) {
    if (inputBusy) return;
    // An event that started under a box would leave the box open for good. A box that tells of a failed save of the
    // event takes the click as well.
    if (!isCovered() && (startDueEvent() || isCovered())) return;

    const HomeTag tag = tagOf(button);
    if (tag != HomeTag::SilentClick) resourceUtil.playSound(audio.soundBtn);
    if (handleDialogClick(tag) || help->interceptClick(tag)) return;

    if (tag <= HomeTag::BtnMenu6) {
        switchTab(static_cast<Tab>(tag));
    } else {
        handlePageClick(button);
    }
}

bool MenuScene::handleDialogClick(HomeTag tag) {
    switch (tag) {
        case HomeTag::BtnReview:
        case HomeTag::BtnReviewClose: help->answerReview(tag); return true;
        case HomeTag::BtnClose: boxes->close(); return true;
        case HomeTag::BtnPlay: video->request(); return true;
        case HomeTag::BtnOk: {
            if (!boxes->isAskingName()) return false;
            const std::string name = boxes->typedName();
            // Before the rename, whose save may fail and put up a box of its own.
            boxes->close();
            characterPage->rename(name);
            return true;
        }
        default: return false;
    }
}

void MenuScene::handlePageClick(ButtonSprite& button) {
    switch (currentTab) {
        case Tab::Stage: stagePage->onClickMenu1(button); break;
        case Tab::Character: characterPage->onClickMenu2(button); break;
        case Tab::Equipment: equipmentPage->onClickMenu3(button); break;
        case Tab::Town: townPage->onClickMenu4(button); break;
        case Tab::Arena: arenaPage->onClickMenu5(button); break;
        case Tab::Options: optionsPage->onClickMenu6(button); break;
    }
}

EventId MenuScene::takeDueEvent(bool atStartUp) {
    // Most scans find nothing, and then nothing is written.
    Info trial = *info;
    const rules::StoryStep found = rules::takeDueEvent(trial);
    if (found.event == EventId::None && found.openedStage == 0) return EventId::None;

    rules::StoryStep step;
    const bool saved = transact([&] {
        step = rules::takeDueEvent(*info);
        if (step.openedStage != 0) baseData->selectedStage = step.openedStage;
        // Event 4 makes a review request due as well.
        if (atStartUp && step.event == EventId::Event4) info->help11Flg = 1;
    });
    return saved ? step.event : EventId::None;
}

bool MenuScene::startDueEvent() {
    if (currentTab != Tab::Town && currentTab != Tab::Arena) return false;
    const EventId event = takeDueEvent(false);
    if (event == EventId::None) return false;

    inputBusy = true;
    if (currentTab == Tab::Town) {
        startEvent(event);
    } else {
        // The castle is put up in the town's place: the arena would hide it.
        resourceUtil.playSound(audio.soundBtn);
        switchTab(Tab::Town);
        after(0.1f, [this, event] { startEvent(event); });
    }
    return true;
}

void MenuScene::startEvent(EventId event) {
    pendingEventId = event;
    resourceUtil.playMusic(audio.musicEvent);
    story->restage();
}
