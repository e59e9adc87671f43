/*
 * Keeps time for voices that make no sound. Callers own the voices, while the backend holds plain
 * pointers to them in one list for music and one for effects. `update` moves each listed voice
 * forward, and the queries read the lists to tell what would be heard.
 */
#include "engine/audio/SilentAudio.h"

#include <cmath>
#include <utility>

namespace engine {

/// Stands in its backend's list for as long as it lives.
class SilentAudio::SilentVoice : public Voice {
public:
    SilentVoice(std::vector<SilentVoice*>& list, std::string name, const Playback& playback, float duration)
        : list_(list), name_(std::move(name)), playback_(playback), duration_(duration) {
        // The voice enters the list here and leaves it in its destructor, so the list holds no
        // dead pointers. As `list_` is a reference, the backend must outlive its voices.
        list_.push_back(this);
    }
    ~SilentVoice() override { std::erase(list_, this); }

    // A looping voice never finishes, wherever its position is.
    bool finished() const override { return !playback_.loop && position_ >= duration_; }
    bool paused() const override { return paused_; }
    void setPaused(bool paused) override { paused_ = paused; }
    void setVolume(float volume) override { playback_.volume = volume; }
    float duration() const override { return duration_; }
    float position() const override { return position_; }
    void seek(float position) override { position_ = position; }

    const std::string& name() const { return name_; }
    bool audible() const { return !paused_ && !finished() && playback_.volume > 0; }

    void advance(float dt) {
        if (paused_) return;
        // Pitch scales the speed: half a second at pitch 2 moves the position by a whole second.
        position_ += dt * playback_.pitch;
        // Wraps and keeps the remainder: with a length of 3, position 3.25 becomes 0.25. A voice
        // that does not loop runs on past its end, which is what `finished` tests.
        if (playback_.loop) position_ = std::fmod(position_, duration_);
    }

private:
    std::vector<SilentVoice*>& list_;
    std::string name_;
    Playback playback_;
    float duration_;
    float position_ = 0;
    bool paused_ = false;
};

std::string SilentAudio::music() const {
    // Only the voice made last is asked, so while it is paused the answer is empty even if an
    // older one plays.
    return musicVoices_.empty() || musicVoices_.back()->paused() ? "" : musicVoices_.back()->name();
}

std::vector<std::string> SilentAudio::effects() const {
    std::vector<std::string> names;
    for (const SilentVoice* voice : effectVoices_) {
        if (voice->audible()) names.push_back(voice->name());
    }
    return names;
}

std::unique_ptr<Voice> SilentAudio::playMusic(const std::string& name, const Playback& playback) {
    return std::make_unique<SilentVoice>(musicVoices_, name, playback, durationOf(name));
}

std::unique_ptr<Voice> SilentAudio::playEffect(const std::string& name, const Playback& playback) {
    return std::make_unique<SilentVoice>(effectVoices_, name, playback, durationOf(name));
}

void SilentAudio::update(float dt) {
    for (SilentVoice* voice : musicVoices_) voice->advance(dt);
    for (SilentVoice* voice : effectVoices_) voice->advance(dt);
}

float SilentAudio::durationOf(const std::string& name) const {
    const auto given = durations_.find(name);
    return given == durations_.end() ? 1 : given->second;
}

}  // namespace engine
