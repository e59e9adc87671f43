#include "Classes/data/Transaction.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/options/OptionsPage.h"
#include "Classes/home/stage/StagePage.h"
#include "Classes/home/timers/RewardedVideo.h"
#include "Classes/home/town/TownPage.h"
#include "engine/base/Environment.h"

void MenuScene::getNtp() {
    baseData->netTime = engine::calendarTime();
    jotaiUpdate();
}

void MenuScene::timeUpdate() {
    ++baseData->netTime;
    video->tick();
}

void MenuScene::jotaiUpdate() {
    if (stagePage && currentTab == Tab::Stage) stagePage->updateStamina();
}

void MenuScene::juelSet(int gems) {
    const std::shared_ptr<Juel> waiting = juelDao.findAll();
    waiting->juelGet += gems;
    juelDao.update(*waiting);
}

void MenuScene::juelUpdate() {
    // The message waits for the player's attention, so each is dismissed before the next one comes.
    if (eventStaged || inputBusy || isCovered()) return;

    const Transaction transaction;
    int gems = takeWaitingGems();
    if (gems == 0) gems = optionsPage->takeShareReward();
    if (gems == 0) return;

    info->juel += gems;
    infoDao.update(*info);
    stagePage->showPurse();
    townPage->showBalance();
    boxes->showMessage("You got " + std::to_string(gems) + " Gems!");
}

int MenuScene::takeWaitingGems() {
    const std::shared_ptr<Juel> waiting = juelDao.findAll();
    if (!waiting || waiting->juelGet <= 0) return 0;
    juelDao.update(Juel{});
    return waiting->juelGet;
}
