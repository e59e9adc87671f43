#include "Classes/shell/GameApp.h"

#include <utility>

#include "BuildSettings.h"
#include "Classes/battle/MainScene.h"
#include "Classes/common/DeviceId.h"
#include "Classes/common/Screen.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/data/Transaction.h"
#include "Classes/data/VandrelDB.h"
#include "Classes/home/MenuScene.h"
#include "Classes/shell/InitialScene.h"
#include "Classes/toolkit/AudioManager.h"
#include "engine/Director.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "platform/ADFMovieReward.h"
#include "platform/Host.h"

namespace {

constexpr int lastStageOfFirstTown = 60;
constexpr float alternativePathMusicFactor = 0.7f;

Town townOf(const Info& info) {
    if (info.event11Flg == EventState::Seen) return Town::Town3;
    return info.stage > lastStageOfFirstTown ? Town::Town2 : Town::Town1;
}

/// A read that fails gives a record of zeros, which the first write would put in place of the progress.
void loadRecords(BaseData& state) {
    // Holds the lock that the first read takes, so that no other program can shut the later ones out.
    const Transaction transaction;
    state.currentInfo = InfoDao().findAll();
    state.currentSoubi = SoubiDao().findAll();
    if (state.currentInfo) state.currentPlayer = PlayerDao().findById(state.currentInfo->playerId);
    if (!state.currentSoubi || !state.currentPlayer || state.currentPlayer->id == CharacterId{}) {
        throw SaveError("Cannot read the progress from the saved game, which is left as it is.");
    }
}

/// Coming back from another application is all that the game learns of a share, so it counts as done.
void settleShares(BaseData& state) {
    if (std::exchange(state.twitterSharePending, false)) state.twitterShareDone = true;
    if (std::exchange(state.lineSharePending, false)) state.lineShareDone = true;
}

}  // namespace

void initGameData() {
    BaseData& state = *BaseData::shared();
    state.resetDb = false;
    ensureUUID(VandrelDB::opensWith);
    VandrelDB().onCreate();

    loadRecords(state);
    state.selectedStage = state.currentInfo->stage;
    state.togijoBattle = false;
    state.setTown(townOf(*state.currentInfo));

    if (platform::host().isAndroid7() == "true") {
        state.android7Audio = true;
        state.musicVolumeFactor = alternativePathMusicFactor;
    }
}

GameApp::~GameApp() {
    AudioManager::deleteInstance();
    BaseData::reset();
}

engine::SurfaceAttributes GameApp::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::didFinishLaunching() {
    platform::ADFMovieReward::initialize(settings::adAppId);

    engine::Director& director = engine::director();
    director.view().name = "Vandrel2_en";
    director.view().designSize = {screenWidth, screenHeight};
    director.setFrameInterval(1.f / 60);
    // The one face with kana, for names that the player types.
    engine::setFallbackFont(fontFileOf(FontType::RoundedMplus));

    initGameData();
    director.textures().setArchiveKey(settings::textureKey);
    director.replaceScene(InitialScene::createScene());
    return true;
}

void GameApp::didEnterBackground() {
    engine::debugLog("----- in the background");
    const BaseData& state = *BaseData::shared();
    engine::director().stopFrameLoop();
    if (state.sceneId == SceneId::Battle && state.battleRunning) MainScene::sharedScene()->showMenu();
    engine::soundPlayer().pauseMusic();
    if (!state.android7Audio) engine::soundPlayer().end();
}

void GameApp::willEnterForeground() {
    engine::debugLog("----- back in the foreground");
    BaseData& state = *BaseData::shared();
    engine::director().startFrameLoop();
    resourceUtil.rewindMusic();
    // The game is paused only under a rewarded video, whose end brings the music back.
    if (engine::director().isPaused()) resourceUtil.pauseMusic();
    if (state.sceneId != SceneId::Home) return;

    // Resetting the clock also brings the stamina up to date.
    MenuScene::sharedScene()->getNtp();
    settleShares(state);
}
