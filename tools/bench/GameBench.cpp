/*
 * Drives the real game through a driver and measures it on a save that prepareSave has set up.
 * Each run starts the game, taps through the title, enters the last stage from the home scene and
 * then measures drawn frames, bare simulation speed or memory over many scene changes. Waiting is
 * done by playUntil, which steps without drawing, or playInto, which draws and times the frame
 * that changes the scene. Both give up with an exception after 120 seconds' worth of frames, so a
 * run that goes astray ends.
 */
#include "tools/bench/GameBench.h"

#include <stdexcept>

#include "Classes/battle/WeaponButton.h"
#include "Classes/data/BaseData.h"
#include "Classes/home/MenuScene.h"
#include "Classes/toolkit/Transitions.h"
#include "engine/audio/Audio.h"
#include "engine/sdl/DeviceAudio.h"
#include "tools/bench/Measure.h"
#include "tools/drive/Driver.h"

namespace bench {
namespace {

constexpr int lastStage = 99;
constexpr int longestWaitFrames = 120 * Driver::framesPerSecond;

BaseData& state() {
    return *BaseData::shared();
}

/// Plays frames, without drawing, until the condition holds.
template <class Condition>
void playUntil(Driver& game, Condition condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == longestWaitFrames) throw std::runtime_error("the game did not get where the benchmark expects");
        game.step();
    }
}

/// Draws frames until `scene` runs, and gives the milliseconds of the frame that brought it.
double playInto(SceneId scene) {
    for (int frame = 0; frame < longestWaitFrames; ++frame) {
        // The clock starts again with each frame, so the wait before the change is not in the
        // result.
        const double start = wallMs();
        playFrame(engine::director());
        if (state().sceneId == scene) return wallMs() - start;
    }
    throw std::runtime_error("the scene did not change");
}

void tapTitle(Driver& game) {
    game.wait(3);
    game.tap({});
}

// Must be called while the home scene exists. The switch is only queued on that scene, so the
// caller has to play frames until the battle runs.
void startLastStage() {
    MenuScene* home = MenuScene::sharedScene();
    home->after(0, [home] {
        state().selectedStage = lastStage;
        state().selectedRank = StageRank::Rank4;
        state().videoRewarded = true;
        switchToBattle(home->resourceUtil);
    });
}

// Finger down and up both arrive between two frames, at the middle of the button.
void tap(const Look::Button& button) {
    engine::Input& input = engine::director().input();
    input.touchDown(button.rect.centre());
    input.touchUp(button.rect.centre());
}

/// Keeps the hero fresh and throws every weapon that is ready.
void fight() {
    Player& hero = *state().currentPlayer;
    // Refilled on each call, so that the hero outlasts the long fights and can always pay for
    // weapons.
    hero.nowHp = hero.hp;
    hero.nowBp = hero.bp;
    for (const Look::Button& button : lookAtButtons(engine::director())) {
        // Relies on the weapons having the lowest tags: any button numbered up to Buki5 gets
        // tapped.
        if (button.tag <= toInt(BattleTag::Buki5)) tap(button);
    }
}

void fightFor(Driver& game, int seconds) {
    for (int frame = 0; frame < seconds * Driver::framesPerSecond; ++frame) {
        fight();
        game.step();
    }
}

// Tells by the boss's name on the screen, so it depends on the text that the game shows.
bool bossIsOut() {
    return lookAtScreen(engine::director()).text("Valkas").has_value();
}

void fightToTheBoss(Driver& game) {
    // The fighting happens inside the condition, once for each frame of the wait.
    playUntil(game, [] {
        fight();
        return bossIsOut();
    });
    fightFor(game, 15);
}

/// A fight that ended early would flatter the figures.
void requireFightStillOn() {
    const Look look = lookAtScreen(engine::director());
    if (!bossIsOut() || !look.button(toInt(BattleTag::BtnStop))) throw std::runtime_error("the fight ended early");
}

// Taps the first button with the tag and returns without another step, so the tap takes effect
// only when the caller plays on.
void pressWhenOffered(Driver& game, BattleTag tag) {
    playUntil(game, [tag] {
        for (const Look::Button& button : lookAtButtons(engine::director())) {
            if (button.tag != toInt(tag)) continue;
            tap(button);
            return true;
        }
        return false;
    });
}

}  // namespace

void prepareSave(const std::filesystem::path& save) {
    // This driver is never started; it only gives access to the save's database.
    Driver game({save});
    game.sql("UPDATE INFO SET STAGE = 99, LEVEL = 540, BUKI_SU = 5");
    for (int flag = 1; flag <= 12; ++flag) {
        const std::string number = std::to_string(flag);
        game.sql("UPDATE INFO SET EVENT" + number + "_FLG = 2, HELP" + number + "_FLG = 1");
    }
    game.sql("UPDATE STAGE SET CLEAR_FLG = 1, KYORI = 2 WHERE STAGE > 10");
    // On the stage that the runs play, ordinary enemies have a single point left, while bosses get
    // 100000 to last through the measuring.
    game.sql("UPDATE MON SET HP = CASE WHEN BOSS > 0 THEN 100000 ELSE 1 END WHERE STAGE = 99");
    game.sql("UPDATE PLAYER SET HP = 1000");
    int slot = 0;
    for (const char* weapon : {"331", "332", "333", "335", "359"}) {
        game.sql(std::string("INSERT INTO MOTIMONO VALUES (NULL, ") + weapon + ", 9, 0)");
        // last_insert_rowid() refers to the row just added, so nothing may be inserted between
        // these two statements. The five weapons go into slots 1 to 5 in order, matching BUKI_SU =
        // 5.
        game.sql("UPDATE SOUBI SET BUKI" + std::to_string(++slot) + "_MOTIMONO_ID = last_insert_rowid()");
    }
}

void measurePlay(const std::filesystem::path& save) {
    Driver game({.save = save, .seed = 1, .renderer = makeUnsyncedWindow});
    engine::setAudioBackend(engine::openDeviceAudio());
    game.start();
    playFrame(engine::director());
    // Counts from the launch of the process to the end of the first drawn frame, so opening the
    // window and the audio is included.
    const double titleMs = wallMs() - launchMs();

    tapTitle(game);
    const double homeMs = playInto(SceneId::Home);
    startLastStage();
    const double battleMs = playInto(SceneId::Battle);
    fightToTheBoss(game);

    // fight is handed to the measuring, so that the battle goes on during it as it did before.
    Figures figures = measureFrames(engine::director(), fight);
    requireFightStillOn();
    figures.insert({{"first_frame_ms", titleMs}, {"enter_home_ms", homeMs}, {"enter_battle_ms", battleMs}});
    print(figures, engine::director().renderer().report());
}

void measureSimulation(const std::filesystem::path& save) {
    // Has no renderer, and from here on frames are only stepped, so the figure leaves drawing out.
    Driver game({.save = save, .seed = 1});
    game.start();
    tapTitle(game);
    playUntil(game, [] { return state().sceneId == SceneId::Home; });
    startLastStage();
    playUntil(game, [] { return state().sceneId == SceneId::Battle; });
    fightToTheBoss(game);

    constexpr int seconds = 300;
    const double start = wallMs();
    fightFor(game, seconds);
    const double ms = wallMs() - start;
    requireFightStillOn();
    // Game time over wall time: 300 seconds played in 6000 ms give 50.
    print({{"times_real_time", seconds * 1e3 / ms}});
}

void measureSceneChanges(const std::filesystem::path& save) {
    Driver game({.save = save, .seed = 1, .renderer = makeUnsyncedWindow});
    game.start();
    tapTitle(game);
    playInto(SceneId::Home);

    Figures figures;
    // Each round is two changes, into the battle and back home, so 200 changes take 100 rounds.
    for (int changes = 2; changes <= 200; changes += 2) {
        startLastStage();
        playInto(SceneId::Battle);
        // The weapon button shows that the battle takes input; only then does the run go on to
        // stop it and leave.
        pressWhenOffered(game, BattleTag::Buki1);
        game.wait(1);
        playFrame(engine::director());
        pressWhenOffered(game, BattleTag::BtnStop);
        pressWhenOffered(game, BattleTag::BtnTettai);
        playUntil(game, [] { return state().sceneId == SceneId::Home; });
        playFrame(engine::director());
        // Both readings are taken at home after a drawn frame, so they compare like with like. The
        // one after 10 changes is the baseline, and growth up to 200 points to memory that scene
        // changes hold on to.
        if (changes == 10 || changes == 200) figures["rss_mib_after_" + std::to_string(changes)] = residentMib();
    }
    print(figures, engine::director().renderer().report());
}

}  // namespace bench
