/*
 * Assembles the battle that was selected, starts its timers and moves things on from frame to
 * frame. Construction reads the venue, loads the picture sheets and then creates the parts that
 * draw from them; init brings on the first opponent, makes the buttons and starts the clock. The
 * opening itself waits for a later frame in update, which also lifts the input lock. The top bar
 * and the buddies exist on ordinary stages alone, so code shared with arenas must test for them.
 */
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
// This and the next also set the length of one tick, so a shorter interval yields more ticks in a
// second, not just finer ones.
constexpr float gaugeInterval = 0.019960081f;
constexpr float bpInterval = 0.03436426f;
constexpr float regenerationInterval = 5.01f;
constexpr float conditionInterval = 0.51f;
/// A buddy stands still this long between two steps.
constexpr float buddyRest = 0.08f;
constexpr float enemyBuddyInterval = 1.55f;

constexpr int firstAreaOfSecondFoeSheet = 5;

/// The first frames after a scene change are slow, and would swallow the start of the opening.
constexpr int openingFrame = 3;

// A mode needs one sheet beyond the shared three. A stage takes the sheet of its area, except the
// last stage, which has one under its own number; from area 5 on, the foes come from the second
// sheet.
std::vector<std::string> sheetsFor(const rules::Venue& venue) {
    std::vector<std::string> sheets{"main", "share", "effect"};
    if (venue.mode) {
        sheets.emplace_back("togijo");
        return sheets;
    }
    const int stage = venue.number();
    sheets.push_back("stage" + std::to_string(stage == finalStage ? stage : venue.area()));
    sheets.emplace_back("mainBack");
    if (stage == firstStage) sheets.emplace_back("stageInfo");
    sheets.emplace_back(venue.area() >= firstAreaOfSecondFoeSheet ? "mon2" : "mon");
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

// Members are built in the order of their declaration, and that order matters: the party and venue
// feed the opponents' list, and the canvas loads the sheets before any part asks for a sprite. The
// weapon buttons are still an empty list when the tutorial receives it; initButton fills it.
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
      pNameBacks(canvas, true),
      eNameBacks(canvas, false),
      pauseMenu(canvas),
      tutorial(canvas, bukiButtons) {
    BaseData::shared()->sceneId = SceneId::Battle;
    // The second witch battle goes on under the story's music.
    if (venue.mode != TogijoMode::Majo2) util.playMusic(audio.stageMusic);
    touchListener.began = [](const engine::Touch&) { return true; };
    touchListener.ended = [this](const engine::Touch& touch) { onTouchEnded(touch.location); };
}

MainScene::~MainScene() {
    // Another battle may have registered itself before this one is destroyed, and its entry must
    // stay.
    if (liveScene == this) liveScene = nullptr;
}

Canvas MainScene::loadResources() {
    for (const std::string& sheet : sheetsFor(venue)) util.loadSheets("sheets/" + sheet + ".plist");
    ResourceUtil::addParticlePaths();
    return {*this, util};
}

bool MainScene::init() {
    liveScene = this;
    party.info->lastTogijoClearSu = 0;
    drawCurtain();
    // Checked before takeOnOpponent, which needs somebody to bring on. The timer of zero lets init
    // finish before the scene is switched.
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
    initButton();
    startClock();
    return true;
}

void MainScene::addBuddies() {
    // An id of 0 stands for no buddy. The perks are added before arming, which reads one of them,
    // and the hero moves aside before the buddy is placed by his sprite.
    if (const Motimono& owned = *party.otomoMotimono; owned.id != 0) {
        const auto item = ItemDao().findById(owned.itemId);
        rules::addBuddyPerks(party.perks, *item);
        otomo.emplace(canvas, armBuddy(*item, owned.level, party.perks.otomoPerk), owned.level);
        hero.makeRoomBeside(buddyGap + otomo->width());
        otomo->standBeside(*hero.sprite());
    }
    if (auto record = loadEnemyBuddy(venue)) otomoTeki.emplace(canvas, std::move(*record));
}

void MainScene::startClock() {
    scheduleUpdate();
    // A timer may fire late, so the two that fill gauges count the ticks that have really passed.
    schedule(clashInterval, [this](float) { timerUpdate(); });
    // A call after 0.04 seconds, about twice the interval, passes on about 2 ticks, so a slow
    // frame costs the gauge nothing.
    schedule(gaugeInterval, [this](float seconds) { gejiItemUpdate(seconds / gaugeInterval); });
    schedule(bpInterval, [this](float seconds) { gejiBpUpdate(seconds / bpInterval); });
    schedule(regenerationInterval, [this](float) { kaihukuUpdate(); });
    schedule(conditionInterval, [this](float) { jotaiUpdate(); });

    every(rules::monAttackInterval(venue), [this] { monAttackUpdate(); });
    // Buddies get a timer only if they exist by now, so addBuddies has to run before the clock
    // starts.
    if (otomo) every(otomo->stepSeconds() + buddyRest, [this] { otomoUpdate(); });
    if (otomoTeki) every(enemyBuddyInterval, [this] { otomoTekiUpdate(); });
}

void MainScene::update(float seconds) {
    // The test for equality makes the opening run once.
    if (++frameCount == openingFrame) {
        BaseData::shared()->inputLock = false;
        BaseData::shared()->battleRunning = true;
        venue.isOrdinary() ? openStage() : openArena();
    }
    // Motion is reckoned in sixtieths of a second: a frame of 1/30 s counts as 2. A lesson can
    // hold the projectiles still while the scenery scrolls on.
    const float frames = seconds * 60;
    if (venue.isOrdinary()) scenery.scroll(frames);
    if (!tutorial.freezesBattle()) projectiles.move(frames);
}
