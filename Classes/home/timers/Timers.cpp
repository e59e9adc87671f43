/*
 * Keeps the menu scene's clock and pays out gems that wait for the player. Each timeUpdate moves
 * the clock on by one and drives the wait for a video, while juelUpdate pays at most one sum a
 * call through creditGems, which saves first and then refreshes the screen.
 */
#include <utility>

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

    const std::shared_ptr<Juel> waiting = juelDao.findAll();
    Sharing& sharing = optionsPage->sharing();
    // Waiting gems come before a sharing reward, which is left for a later call.
    if (waiting && waiting->juelGet > 0) {
        creditGems(waiting->juelGet, [this] { juelDao.update(Juel{}); });
    } else if (ShareState* due = sharing.dueReward()) {
        creditGems(Sharing::reward, [due] { *due = ShareState::Rewarded; });
        sharing.showBadges();
    }
}

void MenuScene::creditGems(int gems, const std::function<void()>& settle) {
    // Settling and crediting go into one save: done apart, a failure between them could pay the
    // gems twice or lose them.
    const bool credited = saveWithInfo([&] {
        settle();
        info->juel += gems;
    });
    if (!credited) {
        // The gems keep waiting, and each tick tries again: once told is enough.
        if (!std::exchange(creditFaultTold_, true)) tellNotSaved(lastSaveFault());
        return;
    }
    stagePage->showPurse();
    townPage->showBalance();
    boxes->showMessage("You got " + std::to_string(gems) + " Gems!");
}
