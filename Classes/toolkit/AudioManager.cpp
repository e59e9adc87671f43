/*
 * Drives one background track and a set of effects through the engine's audio player. Names are
 * turned into files by getFileName, and an empty result means that nothing is played. The frame
 * listener calls update, which moves a running fade on and then keeps the track inside its loop
 * points. The track's id, key and file are set together by playBgm and cleared together by
 * stopBgmEngine.
 */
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

std::unique_ptr<AudioManager> AudioManager::_instance;

AudioManager* AudioManager::getInstance() {
    if (!_instance) _instance = std::make_unique<AudioManager>();
    return _instance.get();
}

// The next getInstance builds a new manager, with empty lists and default volumes.
void AudioManager::deleteInstance() {
    _instance.reset();
}

AudioManager::AudioManager(engine::TargetPlatform platform) : platform_(platform) {
    seChannels.fill(engine::noAudio);
}

AudioManager::~AudioManager() {
    // The callback holds this pointer, so it must not outlive the manager.
    if (bgmId != engine::noAudio) audioEngine().setFinishCallback(bgmId, nullptr);
}

AudioId AudioManager::playBgm(const std::string& name, float fadeTime, bool loop, float volume) {
    const std::string file = getFileName(AudioType::Bgm, name);
    if (file.empty()) return engine::noAudio;
    // A paused track doesn't count as playing, so asking for it again starts it afresh.
    if (name == bgmKey && isPlayingBgm()) return bgmId;

    stopBgm(0, true);
    // Set after stopBgm, which resets fade_.
    if (fadeTime != 0) fade_ = {BgmFadeState::FadeIn, 0, volume, fadeTime};
    bgmId = audioEngine().play(file, {.loop = loop, .volume = volume});
    bgmKey = name;
    bgmFile_ = file;
    if (loop) {
        audioEngine().setFinishCallback(bgmId, [this, name, volume] {
            // Without release, so the file stays cached for the restart that follows.
            stopBgm(0, false);
            playBgm(name, 0, true, volume);
        });
    }
    // The new run starts before the loop's start; a flag left from the last run would make
    // stepLoop take that for a wrap and skip the intro.
    if (bgmLoopList.contains(name)) bgmLoopList[name].startPassed = false;
    return bgmId;
}

AudioId AudioManager::playBgm(const std::string& name, float fadeTime, bool loop) {
    return playBgm(name, fadeTime, loop, bgmVolume);
}

void AudioManager::pauseBgm(float fadeTime) {
    fade_ = fadeTime == 0 ? Fade{} : Fade{BgmFadeState::FadeOutPause, bgmVolume, 0, fadeTime};
    if (fadeTime == 0) pauseBgmEngine();
}

void AudioManager::resumeBgm(float fadeTime) {
    fade_ = fadeTime == 0 ? Fade{.now = bgmVolume} : Fade{BgmFadeState::ResumeFadeIn, 0, bgmVolume, fadeTime};
    // The volume is set before the sound resumes, because a fade to a pause has left it at 0. A
    // fade starts from 0 here, and an immediate resume goes straight to the default.
    setBgmVolume(fade_.now, false);
    audioEngine().resume(bgmId);
}

void AudioManager::stopBgm(float fadeTime, bool release) {
    fade_ = fadeTime == 0 ? Fade{} : Fade{BgmFadeState::FadeOutStop, bgmVolume, 0, fadeTime};
    releaseOnStop = release;
    if (fadeTime == 0) stopBgmEngine(release);
}

void AudioManager::pauseBgmEngine() {
    audioEngine().pause(bgmId);
}

void AudioManager::stopBgmEngine(bool release) {
    audioEngine().stop(bgmId);
    // Must come before bgmFile_ is cleared, since releaseBgm reads it.
    if (release) releaseBgm();
    bgmId = engine::noAudio;
    bgmKey.clear();
    bgmFile_.clear();
}

bool AudioManager::isPlayingBgm() const {
    return audioEngine().state(bgmId) == engine::AudioState::Playing;
}

// Fades pass false for save, so their passing values don't replace the default.
void AudioManager::setBgmVolume(float volume, bool save) {
    if (save) bgmVolume = volume;
    audioEngine().setVolume(bgmId, volume);
}

void AudioManager::releaseBgm() {
    if (!bgmFile_.empty()) audioEngine().uncache(bgmFile_);
}

AudioId AudioManager::playSe(const std::string& name, int channel, bool loop, float volume) {
    const std::string file = getFileName(AudioType::Se, name);
    if (file.empty()) return engine::noAudio;
    const AudioId id = audioEngine().play(file, {.loop = loop, .volume = volume});
    // The new sound starts first, then the channel's former one is stopped. A number outside the
    // channels cuts nothing off.
    if (channel >= 0 && channel < channelCount) stopSe(std::exchange(seChannels[channel], id));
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
    bgmVolume = bgm;
    seVolume = se;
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
    // The fade goes first: if it stops the track, the loop step below is skipped.
    if (fade_.state != BgmFadeState::None) stepFade(seconds);
    if (isPlayingBgm() && bgmLoopList.contains(bgmKey)) stepLoop(bgmLoopList[bgmKey]);
}

void AudioManager::stepFade(float seconds) {
    const BgmFadeState state = fade_.state;
    const bool rising = state == BgmFadeState::FadeIn || state == BgmFadeState::ResumeFadeIn;
    // Linear: from 0.5 to 0 in 2 s, a frame of 0.1 s takes off 0.025. The time can't be 0, because
    // a fade of 0 sets no state.
    const float next = fade_.now + (fade_.to - fade_.from) * seconds / fade_.time;
    // Clamping lands exactly on the target, which the equality test below relies on.
    fade_.now = rising ? std::min(next, fade_.to) : std::max(next, fade_.to);
    setBgmVolume(fade_.now, false);
    if (fade_.now != fade_.to) return;

    fade_ = {};
    if (state == BgmFadeState::FadeOutStop) stopBgmEngine(releaseOnStop);
    if (state == BgmFadeState::FadeOutPause) pauseBgmEngine();
}

void AudioManager::stepLoop(BgmLoopParams& loop) {
    const float now = audioEngine().currentTime(bgmId);
    const float duration = audioEngine().duration(bgmId);
    const float end = loop.loopEnd > 0 ? std::min(loop.loopEnd, duration) : duration;
    if (now > loop.loopStart) loop.startPassed = true;
    if (end <= 0) return;

    // With a start at 10 and no end given, the engine wraps to about 0; that is below 9.6, so
    // playback jumps to 10. startPassed keeps the first run through the intro from looking the
    // same.
    const bool wrapped = loop.startPassed && now < loop.loopStart - wrapMargin;
    // With an end at 60 in a file of 62 s, the tail is 2 s, so reaching 60 jumps back to the
    // start.
    const bool atLoopEnd = duration - end >= shortestTail && now >= end;
    if (wrapped || atLoopEnd) {
        engine::debugLog("bgm end. current time is %f sec.", now);
        audioEngine().setCurrentTime(bgmId, loop.loopStart);
    }
}
