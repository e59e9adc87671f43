#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

/// A backend that makes no sound, but keeps time with the frames and knows what a listener would hear.
class SilentAudio : public AudioBackend {
public:
    /// The name of the music that is playing and not paused, whatever its volume; empty when there is none.
    std::string music() const;

    /// The names of the effects that are playing aloud, oldest first.
    std::vector<std::string> effects() const;

    bool isLoaded(const std::string& name) const { return loaded_.contains(name); }

    /// Files are not decoded: each is taken to last one second unless it is given a length here.
    void setDuration(const std::string& name, float seconds) { durations_[name] = seconds; }

    std::unique_ptr<Voice> playMusic(const std::string& name, const Playback& playback) override;
    std::unique_ptr<Voice> playEffect(const std::string& name, const Playback& playback) override;
    void preload(const std::string& name) override { loaded_.insert(name); }
    void unload(const std::string& name) override { loaded_.erase(name); }
    void update(float dt) override;

private:
    class SilentVoice;

    float durationOf(const std::string& name) const;

    std::vector<SilentVoice*> musicVoices_;
    std::vector<SilentVoice*> effectVoices_;
    std::set<std::string> loaded_;
    std::map<std::string, float> durations_;
};

}  // namespace engine
