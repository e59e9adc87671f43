/*
 * Holds one music voice directly and leaves effects to an `AudioEngine` on the same backend. Calls
 * on the music do nothing while there is no voice.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/files/Files.h"

namespace engine {

void SoundPlayer::preloadMusic(const std::string& name) {
    files::require(name);
}

void SoundPlayer::playMusic(const std::string& name) {
    // The old voice goes before the new one is made, and stays gone if the file is missing.
    music_.reset();
    musicName_ = name;
    if (files::require(name)) music_ = backend_.playMusic(name, {.loop = true, .volume = musicVolume_});
}

void SoundPlayer::pauseMusic() {
    if (music_) music_->setPaused(true);
}

void SoundPlayer::resumeMusic() {
    if (music_) music_->setPaused(false);
}

bool SoundPlayer::isMusicPlaying() const {
    return music_ && !music_->paused();
}

void SoundPlayer::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (music_) music_->setVolume(musicVolume_);
}

AudioId SoundPlayer::playEffect(const std::string& name, float pitch, float pan, float gain) {
    // The product is fixed here: a volume of 0.5 and a gain of 0.5 start the effect at 0.25.
    return effects_.play(name, {.volume = effectsVolume_ * gain, .pitch = pitch, .pan = pan});
}

void SoundPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
}

void SoundPlayer::end() {
    music_.reset();
    effects_.end();
}

}  // namespace engine
