#include "Classes/battle/MainScene.h"

#include "Classes/battle/Lineup.h"
#include "Classes/common/Random.h"
#include "Classes/common/Scenes.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/rules/Opponents.h"
#include "engine/base/Log.h"

using namespace battle;

namespace {

MainScene* liveScene = nullptr;

constexpr float clashInterval = 0.03215434f;
constexpr float gaugeInterval = 0.019960081f;
constexpr float bpInterval = 0.03436426f;

/// The first frames after a scene change are slow, and would swallow the start of the opening.
constexpr int openingFrame = 3;

std::vector<std::string> sheetsFor(const rules::Venue& venue) {
    std::vector<std::string> sheets{"main", "share", "effect"};
    if (venue.mode) {
        sheets.emplace_back("togijo");
        return sheets;
    }
    const int stage = venue.number();
    sheets.push_back("stage" + std::to_string(stage == 99 ? stage : venue.area()));
    sheets.emplace_back("mainBack");
    if (stage == 11) sheets.emplace_back("stageInfo");
    sheets.emplace_back(stage > 49 ? "mon2" : "mon");
    return sheets;
}

}  // namespace

engine::Ref<engine::Scene> createBattleScene() {
    return MainScene::createScene();
}

engine::Ref<MainScene> MainScene::create() {
    return build<MainScene>();
}

engine::Ref<engine::Scene> MainScene::createScene() {
    return holding(create());
}

MainScene* MainScene::sharedScene() {
    return liveScene;
}

MainScene::MainScene()
    : venue(loadVenue()),
      audio(util, venue),
      canvas(loadResources()),
      journey(venue, loadMonList(venue, *party.info), randomHundredths),
      scenery(canvas, venue, party.info->lowFlg == OnOff::On),
      hero(canvas, party),
      monster(canvas, venue, scenery.cliff()),
      effects(canvas, party.info->lowFlg == OnOff::On),
      projectiles(canvas, effects),
      popups(canvas),
      playerPlates(canvas, true),
      monPlates(canvas, false),
      btnStop(makeButton("btnStop", BattleTag::BtnStop)),
      bukiButtons(makeWeaponButtons(canvas, party.bukiMotimonos)),
      btnTettai(makeButton("btnTettai", BattleTag::BtnTettai)),
      btnKikan(makeButton("btnKikan", BattleTag::BtnTettai)),
      pauseMenu(canvas, makeButton("btnResume", BattleTag::BtnResume), btnTettai),
      tutorial(canvas, bukiButtons) {
    BaseData::shared()->sceneId = SceneId::Battle;
    // The second witch battle goes on under the story's music.
    if (venue.mode != TogijoMode::Majo2) util.playMusic(audio.stageMusic);
    touchListener.began = [](const engine::Touch&) { return true; };
    touchListener.ended = [this](const engine::Touch& touch) { onTouchEnded(touch.location); };
}

MainScene::~MainScene() {
    if (liveScene == this) liveScene = nullptr;
}

Canvas MainScene::loadResources() {
    for (const std::string& sheet : sheetsFor(venue)) util.loadSheets("sheets/" + sheet + ".plist");
    ResourceUtil::addParticlePaths();
    return {*this, util};
}

ButtonSprite* MainScene::makeButton(const char* frame, BattleTag tag) {
    ButtonSprite* button = util.getButtonSprite(frame);
    button->setTag(toInt(tag));
    return button;
}

bool MainScene::init() {
    liveScene = this;
    party.info->lastTogijoClearSu = 0;
    drawCurtain();
    if (journey.isOver()) {
        engine::log("-----no opponents in stage %d", venue.number());
        after(0, [this] { switchScene(); });
        return true;
    }
    if (venue.isOrdinary()) {
        topBar.emplace(canvas);
        addBuddies();
    }
    takeOnOpponent();
    canvas.add(btnStop, {screenWidth - btnStop->getWidth() - 13, 545}, 12)->registerTouchArea();
    startClock();
    return true;
}

void MainScene::addBuddies() {
    if (const Motimono& owned = *party.otomoMotimono; owned.id != 0) {
        const auto item = ItemDao().findById(owned.itemId);
        rules::addBuddyPerks(party.perks, *item);
        otomo.emplace(canvas, armBuddy(*item, owned.level, party.perks.otomoPerk), owned.level);
    }
    if (auto record = loadEnemyBuddy(venue)) otomoTeki.emplace(canvas, std::move(*record));
}

void MainScene::startClock() {
    scheduleUpdate();
    // A timer may fire late, so the two that fill gauges count the ticks that have really passed.
    schedule(clashInterval, [this](float) { timerUpdate(); });
    schedule(gaugeInterval, [this](float seconds) { gejiItemUpdate(seconds / gaugeInterval); });
    schedule(bpInterval, [this](float seconds) { gejiBpUpdate(seconds / bpInterval); });
    schedule(5.01f, [this](float) { kaihukuUpdate(); });
    schedule(0.51f, [this](float) { jotaiUpdate(); });

    every(rules::monAttackInterval(venue), [this] { monAttackUpdate(); });
    if (otomo) every(otomo->stepSeconds() + 0.08f, [this] { otomoUpdate(); });
    if (otomoTeki) every(1.55f, [this] { otomoTekiUpdate(); });
}

void MainScene::update(float seconds) {
    if (++frameCount == openingFrame) {
        BaseData::shared()->inputLock = false;
        BaseData::shared()->battleRunning = true;
        venue.isOrdinary() ? openStage() : openArena();
    }
    const float frames = seconds * 60;
    if (venue.isOrdinary()) scenery.scroll(frames);
    if (!tutorial.freezesBattle()) projectiles.move(frames);
}
