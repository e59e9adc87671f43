/*
 * Takes a rewarded video from request to reward, with a loading overlay meanwhile. Progress is
 * kept in baseData: request() plays at once or begins to wait, tick() retries while the overlay
 * shows, and the ad callbacks halt the engine for the video and start it again. finishedPlaying
 * only notes the reward; the battle starts in adClose.
 */
#include "Classes/home/timers/RewardedVideo.h"

#include "BuildSettings.h"
#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/stage/StagePage.h"
#include "engine/Director.h"
#include "engine/base/Log.h"

using platform::ADFMovieReward;
using settings::adAppId;

namespace {

constexpr int maxDots = 3;
constexpr int maxRetries = 10;

void resumeEngine() {
    engine::director().resume();
    engine::director().startFrameLoop();
}

}  // namespace

RewardedVideo::RewardedVideo(MenuScene& scene) : HomePart(scene) {
    buildOverlay();
    baseData.videoRequested = false;
    baseData.videoRewarded = false;
    ADFMovieReward::setDelegate(adAppId, this);

    // The video is loaded ahead when less than twice the stage's figure is left. If findByMaxKodoP
    // gives 10, a kodoP of 19 loads it and 20 does not.
    const bool staminaRunsLow = info.kodoP < 2 * scene.stageDao.findByMaxKodoP(info.stage);
    if (staminaRunsLow) {
        engine::debugLog("------load");
        ADFMovieReward::load(adAppId);
    }
}

RewardedVideo::~RewardedVideo() {
    // After a reload, the next home scene has already taken over.
    if (ADFMovieReward::getDelegate(adAppId) == this) ADFMovieReward::detachDelegate(adAppId);
}

void RewardedVideo::buildOverlay() {
    processingOverlay = resourceUtil.getRectangle(screenCentre.x, screenCentre.y, 333, 133);
    processingOverlay->setAnchorPoint(anchor::centre);
    processingOverlay->setOpacity(204);
    processingOverlay->setVisible(false);
    scene_.addChild(processingOverlay, home_layer::veil);
    // Anchored at its left edge, so the word stays put as the dots come and go.
    loadingText_ = addText(*processingOverlay, {70, 67}, {.size = 40, .anchor = anchor::middleLeft});
}

void RewardedVideo::setLoading(bool loading) {
    scene_.inputBusy = loading;
    processingOverlay->setVisible(loading);
}

void RewardedVideo::showDots(int count) {
    dots_ = count;
    loadingText_->setText("Loading" + std::string(count, '.'));
}

void RewardedVideo::request() {
    setLoading(true);
    showDots(maxDots);
    baseData.videoRetryCount = 0;
    // The callbacks read these flags, so they are set before play().
    baseData.videoRequested = true;
    baseData.videoRewarded = false;
    baseData.videoWaiting = !ADFMovieReward::isPrepared(adAppId);
    if (baseData.videoWaiting) {
        engine::debugLog("-----movie wait");
    } else {
        ADFMovieReward::play(adAppId);
    }
}

void RewardedVideo::tick() {
    if (!processingOverlay->isVisible()) return;
    // Starting from 3 dots, 3 % 3 + 1 gives 1, then come 2, 3 and 1 again.
    showDots(dots_ % maxDots + 1);
    if (baseData.videoWaiting) retry();
}

// A waiting request can play from its second tick on. Ten ticks raise the count to 10; if the
// eleventh still finds no video, 11 > 10 and the wait is given up.
void RewardedVideo::retry() {
    // The first tick may come right after the request, so it only counts.
    if (baseData.videoRetryCount > 0 && ADFMovieReward::isPrepared(adAppId)) {
        // Waiting ends before play(), or the next tick would retry while the video starts.
        stopWaiting();
        ADFMovieReward::play(adAppId);
    } else if (++baseData.videoRetryCount > maxRetries) {
        giveUp();
    }
}

void RewardedVideo::stopWaiting() {
    baseData.videoRetryCount = 0;
    baseData.videoWaiting = false;
}

void RewardedVideo::giveUp() {
    stopWaiting();
    setLoading(false);
    scene_.boxes->showMessage("No playable videos are\navailable at this time.\nWe ask for your patience.");
}

void RewardedVideo::prepareSuccess(const std::string&, bool) {
    engine::debugLog("------Reward 準備完了");
}

void RewardedVideo::prepareFailure(const std::string&, int) {
    engine::debugLog("------Reward 準備失敗");
}

void RewardedVideo::startPlaying(const std::string&, const std::string& network) {
    engine::debugLog("------Reward 再生開始(%s)", network.c_str());
    engine::director().pause();
    engine::director().stopFrameLoop();
    resourceUtil.pauseMusic();
    setLoading(false);
}

void RewardedVideo::finishedPlaying(const std::string&, const std::string&) {
    resumeEngine();
    engine::debugLog("------Reward 再生完了");
    // A video that was not requested earns nothing.
    if (baseData.videoRequested) baseData.videoRewarded = true;
}

void RewardedVideo::failedPlaying(const std::string&, const std::string&) {
    resumeEngine();
    resourceUtil.resumeMusic2();
    engine::debugLog("------Reward 再生失敗");
    giveUp();
}

void RewardedVideo::adClose(const std::string&, const std::string&) {
    engine::debugLog("------Reward 動画を閉じた");
    // Resumed here too, so that closing does not depend on finishedPlaying having run.
    resumeEngine();
    if (baseData.videoRewarded) {
        engine::debugLog("-----PLAY!");
        scene_.stagePage->startBattle();
    }
    if (!baseData.videoRequested) scene_.onClick(HomeTag::BtnClose);
    resourceUtil.changeMusic(baseData.currentMusic);
}
