#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

/// The simple way to make sound: one piece of music, and effects that share a volume. Volumes run from 0 to 1.
class SoundPlayer {
public:
    explicit SoundPlayer(AudioBackend& backend) : backend_(backend), effects_(backend) {}

    /// Music is streamed, so this only finds out early whether the file is there.
    void preloadMusic(const std::string& name);
    /// Replaces the music by `name`, looping from its beginning.
    void playMusic(const std::string& name);
    void pauseMusic();
    void resumeMusic();
    /// False while the music is paused.
    bool isMusicPlaying() const;
    /// Whether `name` is the music that is playing or paused.
    bool holdsMusic(const std::string& name) const { return music_ && musicName_ == name; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    void preloadEffect(const std::string& name) { effects_.preload(name); }
    void unloadEffect(const std::string& name) { effects_.uncache(name); }
    /// Plays `name` once, at `gain` times the effects' volume.
    AudioId playEffect(const std::string& name, float pitch = 1, float pan = 0, float gain = 1);
    void pauseEffect(AudioId id) { effects_.pause(id); }
    void stopEffect(AudioId id) { effects_.stop(id); }
    void resumeAllEffects() { effects_.resumeAll(); }
    /// Applies to the effects played from now on.
    void setEffectsVolume(float volume);

    /// Stops and frees the music and all effects. The volumes stay, and the player can be used again.
    void end();

    void update() { effects_.update(); }

private:
    AudioBackend& backend_;
    AudioEngine effects_;
    std::unique_ptr<Voice> music_;
    std::string musicName_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
