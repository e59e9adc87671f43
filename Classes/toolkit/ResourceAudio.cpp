/*
 * Loads, plays and unloads music and effects as the player's settings allow. Music goes through
 * the sound player; effects go there or to the audio manager, by a flag that both loading and
 * playing consult. Loading notes each path in the list of its route, so that unloading can return
 * it the same way. The current music's path lives in the shared data, not in this manager.
 */
#include <utility>

#include "Classes/data/BaseData.h"
#include "Classes/toolkit/AudioManager.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/audio/SoundPlayer.h"

using engine::soundPlayer;

namespace {

constexpr float volumeSteps = 10;

const Info& settings() {
    return *BaseData::shared()->currentInfo;
}

bool isMusicOn() {
    return settings().musicFlg == OnOff::On;
}

bool isSoundOn() {
    return settings().soundFlg == OnOff::On;
}

bool usesAudioManager() {
    return BaseData::shared()->android7Audio;
}

/// Plays an effect unheard, so that the player has it ready for the first time that counts.
void prime(const std::string& path) {
    // The volume is still 0 when this returns; `playSound` sets it anew before each effect.
    soundPlayer().setEffectsVolume(0);
    const engine::AudioId id = soundPlayer().playEffect(path);
    soundPlayer().pauseEffect(id);
    soundPlayer().stopEffect(id);
}

}  // namespace

std::string ResourceUtil::getMusic(const std::string& name) {
    std::string path = "music/" + name;
    audioFileList.push_back(path);
    // Where the preload is skipped, the path is still listed and returned.
    if (BaseData::shared()->selectedStage != toInt(TogijoMode::Majo2)) soundPlayer().preloadMusic(path);
    return path;
}

std::string ResourceUtil::getSound(const std::string& name) {
    std::string path = "sound/" + name;
    if (usesAudioManager()) {
        seFileList.push_back(path);
        AudioManager::getInstance()->preloadSe(path);
    } else {
        audioFileList.push_back(path);
        soundPlayer().preloadEffect(path);
        if (isSoundOn()) prime(path);
    }
    return path;
}

void ResourceUtil::unloadAudio() {
    // Each list is emptied as it is taken, so a second call finds nothing left to unload.
    for (const std::string& path : std::exchange(audioFileList, {})) soundPlayer().unloadEffect(path);
    for (const std::string& path : std::exchange(seFileList, {})) AudioManager::getInstance()->releaseSe(path);
}

void ResourceUtil::playMusic(const std::string& path, bool keepVolume) {
    // The path is stored before the setting is checked, so even with music off `rewindMusic` later
    // knows what to start.
    if (std::exchange(BaseData::shared()->currentMusic, path) == path || !isMusicOn()) return;
    if (!keepVolume) setVolume();
    soundPlayer().playMusic(path);
}

// Does not record `path` as the current music; `resumeMusic` does that itself before it comes
// here.
void ResourceUtil::changeMusic(const std::string& path) {
    if (!isMusicOn()) return;
    setVolume();
    soundPlayer().playMusic(path);
}

void ResourceUtil::loadMusic(const std::string& path) {
    if (isMusicOn()) soundPlayer().preloadMusic(path);
}

void ResourceUtil::pauseMusic() {
    if (soundPlayer().isMusicPlaying()) soundPlayer().pauseMusic();
}

void ResourceUtil::resumeMusic(const std::string& path) {
    if (!isMusicOn()) return;
    // The current music may have changed while music was off, so ask the player what it really holds.
    BaseData::shared()->currentMusic = path;
    if (soundPlayer().holdsMusic(path)) {
        resumeMusic2();
    } else {
        changeMusic(path);
    }
}

void ResourceUtil::resumeMusic2() {
    if (!isMusicOn()) return;
    setVolume();
    soundPlayer().resumeMusic();
}

void ResourceUtil::rewindMusic() {
    // Effects are resumed whatever the settings say, the music only if a path has been recorded.
    soundPlayer().resumeAllEffects();
    const std::string current = BaseData::shared()->currentMusic;
    if (!current.empty()) resumeMusic(current);
}

float ResourceUtil::musicVolume() {
    // A stored volume of 5 with a factor of 0.5 gives 5 / 10 * 0.5 = 0.25.
    return static_cast<float>(settings().musicVol) / volumeSteps * BaseData::shared()->musicVolumeFactor;
}

void ResourceUtil::setVolume() {
    setVolume(musicVolume());
}

void ResourceUtil::setVolume(float volume) {
    soundPlayer().setMusicVolume(volume);
}

void ResourceUtil::playSound(const std::string& path) {
    if (!isSoundOn()) return;
    const float volume = static_cast<float>(settings().soundVol) / volumeSteps;
    if (usesAudioManager()) {
        AudioManager::getInstance()->setSeVolume(volume);
        AudioManager::getInstance()->playSe(path, false);
    } else {
        soundPlayer().setEffectsVolume(volume);
        soundPlayer().playEffect(path);
    }
}
