/*
 * Builds the home scene and runs it. The constructor loads what the parts draw and play; init
 * settles which event is due and then builds the tab bar, the boxes, the pages and the players.
 * showStartTab picks the first page from that event and from flags that BaseData carries over from
 * the scene before. After that switchTab moves between the pages, with currentTab naming the one
 * in use, while the timers of startUpdates drive what changes by itself. A change saved through
 * transact either holds as a whole or is reported to the player, at once or when a box can be
 * shown.
 */
#include "Classes/home/MenuScene.h"

#include <utility>

#include "Classes/common/Scenes.h"
#include "Classes/data/Transaction.h"
#include "Classes/home/TabBar.h"
#include "Classes/home/arena/ArenaPage.h"
#include "Classes/home/character/CharacterPage.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/equipment/EquipmentPage.h"
#include "Classes/home/list/ListPanel.h"
#include "Classes/home/options/OptionsPage.h"
#include "Classes/home/stage/StagePage.h"
#include "Classes/home/story/Story.h"
#include "Classes/home/story/help/HelpOverlay.h"
#include "Classes/home/timers/NetworkClock.h"
#include "Classes/home/timers/RewardedVideo.h"
#include "Classes/home/town/TownPage.h"
#include "engine/Director.h"

namespace {

constexpr const char* sheets[] = {"menu", "menu2", "menu3", "menuBack", "share", "menuStage", "menuStage2"};
/// The maps of the last two areas, which only a player who has met event 8 needs.
constexpr char lateSheet[] = "menuStage3";
constexpr int lastUnderworldStage = 78;

// Not an owner: init sets it and the destructor clears it.
MenuScene* liveScene = nullptr;

std::string sheetPath(const std::string& name) {
    return "sheets/" + name + ".plist";
}

}  // namespace

engine::Ref<engine::Scene> createHomeScene() {
    return MenuScene::createScene();
}

engine::Ref<MenuScene> MenuScene::create() {
    return build<MenuScene>();
}

engine::Ref<engine::Scene> MenuScene::createScene() {
    return holding(create());
}

MenuScene* MenuScene::sharedScene() {
    return liveScene;
}

// Runs before init, which needs the sheets, the town and the audio paths prepared here.
MenuScene::MenuScene() {
    baseData->sceneId = SceneId::Home;
    baseData->inputLock = false;
    getNtp();
    loadSheets();
    ResourceUtil::addParticlePaths();
    chooseTown();
    audio = HomeAudio::prepareSoundAndMusic(resourceUtil);
    listenForTouches();
}

MenuScene::~MenuScene() {
    // After a reload, the next home scene is there before this one goes.
    if (liveScene == this) liveScene = nullptr;
}

bool MenuScene::init() {
    if (!Scene::init()) return false;
    liveScene = this;

    // The scan also marks the event in the save, so it is left out while a mahojinEvent is to be
    // staged.
    if (!baseData->mahojinEvent) findStartUpEvent();
    info->playerCount = rules::unlockedCharacterCount(*info);
    // The choice depends on pendingEventId, so the scan has to come first.
    resourceUtil.playMusic(startUpMusic());

    // Where buttons overlap the older one wins, so the order of building matters.
    buildBackdrops();
    tabBar = std::make_unique<TabBar>(*this);
    boxes = std::make_unique<ModalBoxes>(*this);
    listPanel = std::make_unique<ListPanel>(*this);
    buildPages();
    help = std::make_unique<HelpOverlay>(*this);
    story = std::make_unique<Story>(*this);
    video = std::make_unique<RewardedVideo>(*this);
    networkClock = std::make_unique<NetworkClock>(*this);

    showStartTab();
    // If saving the start-up event failed, there were no boxes yet to say so. The fault has waited
    // in BaseData and is told here.
    tellUntoldFault();
    startUpdates();
    return true;
}

void MenuScene::menuCloseCallback() {
    engine::director().end();
}

void MenuScene::loadSheets() {
    for (const char* sheet : sheets) resourceUtil.loadSheets(sheetPath(sheet));
    // Both must hold: at stage 78 the sheet is still left out while event 8 is NotReached.
    if (info->stage >= lastUnderworldStage && info->event8Flg > EventState::NotReached) {
        resourceUtil.loadSheets(sheetPath(lateSheet));
    }
}

// The checks do not exclude each other and the last one that holds wins: with mahojinEvent93 set
// it is Town1, whatever the others say. If none holds, the town stays as it was.
void MenuScene::chooseTown() {
    if (info->event6Flg == EventState::Pending) baseData->setTown(Town::Town2);
    if (baseData->mahojinEvent92) baseData->setTown(Town::Town3);
    if (baseData->mahojinEvent93) baseData->setTown(Town::Town1);
}

void MenuScene::findStartUpEvent() {
    pendingEventId = takeDueEvent(true);
}

const std::string& MenuScene::startUpMusic() const {
    if (baseData->mahojinEvent) return baseData->mahojinEvent93 ? audio.musicEnd : audio.musicEvent;
    if (pendingEventId == EventId::None) return audio.townMusic(baseData->town());
    return pendingEventId == EventId::Event13 ? audio.musicEnd : audio.musicEvent;
}

void MenuScene::buildBackdrops() {
    const auto addBackdrop = [this](const char* frame, int z) {
        ExSprite* sprite = resourceUtil.getSprite(frame);
        sprite->setGlobalZOrder(sceneryDepth);
        addChild(sprite, z);
        return sprite;
    };
    backSprite = addBackdrop("back", home_layer::backdrop);
    backUnder = addBackdrop("backUnder", home_layer::bottomBar);
}

// All six pages exist before the first of them is filled.
void MenuScene::buildPages() {
    stagePage = std::make_unique<StagePage>(*this);
    characterPage = std::make_unique<CharacterPage>(*this);
    equipmentPage = std::make_unique<EquipmentPage>(*this);
    townPage = std::make_unique<TownPage>(*this);
    arenaPage = std::make_unique<ArenaPage>(*this);
    optionsPage = std::make_unique<OptionsPage>(*this);

    stagePage->showMenu1();
    characterPage->showMenu2();
    equipmentPage->showMenu3();
    townPage->showMenu4();
    arenaPage->showMenu5();
    optionsPage->showMenu6();
}

void MenuScene::showStartTab() {
    const bool eventComes = pendingEventId != EventId::None || baseData->mahojinEvent;
    const bool backFromArena = baseData->togijoBattle && !baseData->mahojinEvent;
    // An event goes before the return from the arena, and that before the stage page.
    const Tab tab = eventComes ? Tab::Town : backFromArena ? Tab::Arena : Tab::Stage;
    tabBar->placeSelector(tab);
    showPage(tab);
    // Also done when a pending event has opened the town instead, since backFromArena looks only
    // at mahojinEvent.
    if (backFromArena) arenaPage->settleRun();

    inputBusy = eventComes;
    if (eventComes) story->drawCurtain();
    // The veil stays until the staging has put the castle up, or has revealed the prizes.
    const bool prizesCome = !eventComes && !arenaPage->prizes().empty();
    if (baseData->mahojinEvent || prizesCome) boxes->showVeil();
}

// Comes last in init, because mainUpdate uses listPanel, townPage and story without checking that
// they exist.
void MenuScene::startUpdates() {
    every(1.f / 60, [this] { mainUpdate(); });
    every(1, [this] { jotaiUpdate(); });
    every(1, [this] { timeUpdate(); });
    every(1.1f, [this] { juelUpdate(); });
}

void MenuScene::mainUpdate() {
    // A list hears touches before the scene does, so it has to be told to keep out of them.
    listPanel->setTouchEnabled(!isCovered());
    if (currentTab == Tab::Town) townPage->driftClouds();
    story->countToStaging();
}

Page& MenuScene::pageOf(Tab tab) const {
    // In the order of Tab, which counts from 1: Stage is at index 0 and Options at 5.
    const std::array<Page*, tabCount> pages{stagePage.get(), characterPage.get(), equipmentPage.get(),
                                            townPage.get(),  arenaPage.get(),     optionsPage.get()};
    return *pages[toInt(tab) - 1];
}

void MenuScene::switchTab(Tab tab) {
    // Stands before the early return, so a tap on the current tab clears this too, though its page
    // is neither left nor entered again.
    eventStaged = false;
    tabBar->slideSelector(tab);
    if (tab == currentTab) return;

    // The old page is left while currentTab still names it; showPage then moves currentTab on.
    pageOf(currentTab).onLeave();
    pageOf(currentTab).setVisible(false);
    showPage(tab);
}

void MenuScene::showPage(Tab tab) {
    const bool hasScenery = tab == Tab::Stage || tab == Tab::Town || tab == Tab::Arena;
    backSprite->setVisible(!hasScenery);
    backUnder->setVisible(hasScenery);
    // Set before onEnter, so that the page is already the current one when it is entered.
    currentTab = tab;
    pageOf(tab).setVisible(true);
    pageOf(tab).onEnter();
}

bool MenuScene::transact(const std::function<void()>& change) {
    if (saveWithInfo(change)) return true;
    tellNotSaved(lastSaveFault());
    return false;
}

// Info is written after the change and in the same transaction, so a change that only alters info
// needs no update of its own.
bool MenuScene::saveWithInfo(const std::function<void()>& change) {
    return saveWhole([&] {
        change();
        infoDao.update(*info);
    });
}

void MenuScene::tellNotSaved(SaveFault reason) {
    // Stored first, so that a fault that cannot be told yet is kept for a later call. A newer
    // fault replaces one still untold.
    baseData->untoldSaveFault = reason;
    tellUntoldFault();
}

void MenuScene::tellUntoldFault() {
    // The staging would close the box, or the box would cover the staging.
    const bool stagingComes = pendingEventId != EventId::None || baseData->mahojinEvent || baseData->togijoBattle;
    if (!baseData->untoldSaveFault || !boxes || stagingComes) return;
    // The exchange empties the stored fault, so it is told only once.
    boxes->showNotSaved(*std::exchange(baseData->untoldSaveFault, std::nullopt));
}

// The item is marked as got the first time only, but each call adds a row to the belongings. These
// are separate writes, so a caller that needs both or neither must make the call inside transact.
void MenuScene::giveItem(Item& item, int level) {
    if (item.getFlg == GetState::NotGot) {
        item.getFlg = GetState::Got;
        itemDao.update(item);
    }
    motimonoDao.insert({.itemId = item.id, .level = level});
}

void MenuScene::startSpecialBattle(TogijoMode mode) {
    // For these battles the stage number carries the mode.
    baseData->selectedStage = toInt(mode);
    baseData->selectedRank = StageRank::Rank1;
    // The next home scene reads this flag to open the arena page and settle the run.
    baseData->togijoBattle = true;
    resourceUtil.resetAllTexture();
    engine::director().replaceScene(createBattleScene());
}

// No tab switch: currentTab stays, backSprite is not touched, and the page gets neither onLeave
// nor onEnter.
void MenuScene::setTownVisible(bool visible) {
    townPage->setVisible(visible);
    backUnder->setVisible(visible);
}
