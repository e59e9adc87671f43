#include "Classes/toolkit/AudioManager.h"

#include <algorithm>

#include "engine/base/Log.h"

using engine::audioEngine;
using engine::AudioId;

namespace {

/// A position this far before the loop's start means that the engine has wrapped round.
constexpr float wrapMargin = 0.4f;
/// A loop that ends closer than this to the end of the file is left to the engine's own wrapping.
constexpr float shortestTail = 0.2f;

}  // namespace

std::unique_ptr<AudioManager> AudioManager::instance_;

AudioManager* AudioManager::getInstance() {
    if (!instance_) instance_ = std::make_unique<AudioManager>();
    return instance_.get();
}

void AudioManager::deleteInstance() {
    instance_.reset();
}

AudioManager::AudioManager(engine::TargetPlatform platform) : platform_(platform) {
    seChannels_.fill(engine::noAudio);
}

AudioManager::~AudioManager() {
    if (bgmId_ != engine::noAudio) audioEngine().setFinishCallback(bgmId_, nullptr);
}

AudioId AudioManager::playBgm(const std::string& name, float fadeTime, bool loop, float volume) {
    const std::string file = getFileName(AudioType::Bgm, name);
    if (file.empty()) return engine::noAudio;
    if (name == bgmKey_ && isPlayingBgm()) return bgmId_;

    stopBgm(0, true);
    if (fadeTime != 0) fade_ = {BgmFadeState::FadeIn, 0, volume, fadeTime};
    bgmId_ = audioEngine().play(file, {.loop = loop, .volume = volume});
    bgmKey_ = name;
    bgmFile_ = file;
    if (loop) {
        audioEngine().setFinishCallback(bgmId_, [this, name, volume] {
            stopBgm(0, false);
            playBgm(name, 0, true, volume);
        });
    }
    if (bgmLoopList_.contains(name)) bgmLoopList_[name].startPassed = false;
    return bgmId_;
}

AudioId AudioManager::playBgm(const std::string& name, float fadeTime, bool loop) {
    return playBgm(name, fadeTime, loop, bgmVolume_);
}

void AudioManager::pauseBgm(float fadeTime) {
    if (fadeTime == 0) return pauseBgmEngine();
    fade_ = {BgmFadeState::FadeOutPause, bgmVolume_, 0, fadeTime};
}

void AudioManager::resumeBgm(float fadeTime) {
    fade_ = fadeTime == 0 ? Fade{.now = bgmVolume_} : Fade{BgmFadeState::ResumeFadeIn, 0, bgmVolume_, fadeTime};
    setBgmVolume(fade_.now, false);
    audioEngine().resume(bgmId_);
}

void AudioManager::stopBgm(float fadeTime, bool release) {
    if (fadeTime == 0) return stopBgmEngine(release);
    fade_ = {BgmFadeState::FadeOutStop, bgmVolume_, 0, fadeTime};
    releaseOnStop_ = release;
}

void AudioManager::pauseBgmEngine() {
    fade_ = {};
    audioEngine().pause(bgmId_);
}

void AudioManager::stopBgmEngine(bool release) {
    fade_ = {};
    audioEngine().stop(bgmId_);
    if (release) releaseBgm();
    bgmId_ = engine::noAudio;
    bgmKey_.clear();
    bgmFile_.clear();
}

bool AudioManager::isPlayingBgm() const {
    return audioEngine().state(bgmId_) == engine::AudioState::Playing;
}

void AudioManager::setBgmVolume(float volume, bool save) {
    if (save) bgmVolume_ = volume;
    audioEngine().setVolume(bgmId_, volume);
}

void AudioManager::releaseBgm() {
    if (!bgmFile_.empty()) audioEngine().uncache(bgmFile_);
}

AudioId AudioManager::playSe(const std::string& name, int channel, bool loop, float volume) {
    const std::string file = getFileName(AudioType::Se, name);
    if (file.empty()) return engine::noAudio;
    const AudioId id = audioEngine().play(file, {.loop = loop, .volume = volume});
    if (channel >= 0 && channel < channelCount) stopSe(std::exchange(seChannels_[channel], id));
    return id;
}

void AudioManager::stopSe(AudioId id) {
    audioEngine().stop(id);
}

void AudioManager::preload(AudioType type, const std::string& name) {
    if (const std::string file = getFileName(type, name); !file.empty()) audioEngine().preload(file);
}

void AudioManager::releaseSe(const std::string& name) {
    if (const std::string file = getFileName(AudioType::Se, name); !file.empty()) audioEngine().uncache(file);
}

void AudioManager::initVolume(float bgm, float se) {
    bgmVolume_ = bgm;
    seVolume_ = se;
}

bool AudioManager::isMobileDevice() const {
    using enum engine::TargetPlatform;
    return platform_ == Android || platform_ == IPhone || platform_ == IPad;
}

void AudioManager::releaseAll() {
    audioEngine().uncacheAll();
}

void AudioManager::endAudioEngine() {
    audioEngine().end();
}

void AudioManager::update(float seconds) {
    if (fade_.state != BgmFadeState::None) stepFade(seconds);
    if (isPlayingBgm() && bgmLoopList_.contains(bgmKey_)) stepLoop(bgmLoopList_[bgmKey_]);
}

void AudioManager::stepFade(float seconds) {
    const BgmFadeState state = fade_.state;
    const bool rising = state == BgmFadeState::FadeIn || state == BgmFadeState::ResumeFadeIn;
    const float next = fade_.now + (fade_.to - fade_.from) * seconds / fade_.time;
    fade_.now = rising ? std::min(next, fade_.to) : std::max(next, fade_.to);
    setBgmVolume(fade_.now, false);
    if (fade_.now != fade_.to) return;

    fade_ = {};
    if (state == BgmFadeState::FadeOutStop) stopBgmEngine(releaseOnStop_);
    if (state == BgmFadeState::FadeOutPause) pauseBgmEngine();
}

void AudioManager::stepLoop(BgmLoopParams& loop) {
    const float now = audioEngine().currentTime(bgmId_);
    const float duration = audioEngine().duration(bgmId_);
    const float end = loop.loopEnd > 0 ? std::min(loop.loopEnd, duration) : duration;
    if (now > loop.loopStart) loop.startPassed = true;
    if (end <= 0) return;

    const bool wrapped = loop.startPassed && now < loop.loopStart - wrapMargin;
    const bool atLoopEnd = duration - end >= shortestTail && now >= end;
    if (wrapped || atLoopEnd) {
        engine::log("bgm end. current time is %f sec.", now);
        audioEngine().setCurrentTime(bgmId_, loop.loopStart);
    }
}
