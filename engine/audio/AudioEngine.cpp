/*
 * Keeps each playing sound in a map by id, and the names of the files it has had preloaded in a
 * set. Calls on an id look up its voice and do nothing, or return a neutral value, once it is
 * gone. Sounds that end stay in the map until `update` retires them.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/files/Files.h"

namespace engine {

AudioId AudioEngine::play(const std::string& name, Playback playback) {
    if (!cache(name)) return noAudio;
    playback.volume = clampVolume(playback.volume);
    auto voice = backend_.playEffect(name, playback);
    if (!voice) return noAudio;
    sounds_[nextId_] = {std::move(voice), playback.volume};
    // Counted up only on success, so a failed play uses no id.
    return nextId_++;
}

void AudioEngine::stop(AudioId id) {
    sounds_.erase(id);
}

void AudioEngine::pause(AudioId id) {
    if (Voice* voice = voiceOf(id)) voice->setPaused(true);
}

void AudioEngine::resume(AudioId id) {
    if (Voice* voice = voiceOf(id)) voice->setPaused(false);
}

void AudioEngine::resumeAll() {
    for (auto& [id, sound] : sounds_) sound.voice->setPaused(false);
}

void AudioEngine::setVolume(AudioId id, float volume) {
    Voice* voice = voiceOf(id);
    if (!voice) return;
    sounds_.at(id).volume = clampVolume(volume);
    voice->setVolume(clampVolume(volume));
}

// A sound that has ended still counts as playing until the next `update`.
AudioState AudioEngine::state(AudioId id) const {
    const Voice* voice = voiceOf(id);
    if (!voice) return AudioState::Stopped;
    return voice->paused() ? AudioState::Paused : AudioState::Playing;
}

// The volume is kept beside the voice, which can be given one but not asked for it.
float AudioEngine::volume(AudioId id) const {
    return voiceOf(id) ? sounds_.at(id).volume : 0;
}

float AudioEngine::duration(AudioId id) const {
    const Voice* voice = voiceOf(id);
    return voice ? voice->duration() : 0;
}

float AudioEngine::currentTime(AudioId id) const {
    const Voice* voice = voiceOf(id);
    return voice ? voice->position() : 0;
}

void AudioEngine::setCurrentTime(AudioId id, float time) {
    if (Voice* voice = voiceOf(id)) voice->seek(std::clamp(time, 0.f, voice->duration()));
}

void AudioEngine::setFinishCallback(AudioId id, std::function<void()> callback) {
    if (voiceOf(id)) sounds_.at(id).onFinish = std::move(callback);
}

void AudioEngine::preload(const std::string& name) {
    cache(name);
}

void AudioEngine::uncache(const std::string& name) {
    if (cached_.erase(name) > 0) backend_.unload(name);
}

void AudioEngine::uncacheAll() {
    for (const std::string& name : std::exchange(cached_, {})) backend_.unload(name);
}

// No finish callbacks are made. `nextId_` goes on counting, so ids from before stay dead.
void AudioEngine::end() {
    sounds_.clear();
    uncacheAll();
}

void AudioEngine::update() {
    // A callback may start and stop sounds, so none is made while the sounds are being walked.
    std::vector<AudioId> ended;
    for (const auto& [id, sound] : sounds_) {
        if (sound.voice->finished()) ended.push_back(id);
    }
    for (const AudioId id : ended) {
        // Taken out before its callback runs, which then finds the id stopped and may change the
        // map freely. Nothing is extracted if an earlier callback stopped this sound. Ids rise, so
        // callbacks come in the order in which the sounds were started.
        const auto retired = sounds_.extract(id);
        if (retired && retired.mapped().onFinish) retired.mapped().onFinish();
    }
}

// The file is looked up and preloaded only the first time, until it is uncached.
bool AudioEngine::cache(const std::string& name) {
    if (cached_.contains(name)) return true;
    if (!files::require(name)) return false;
    cached_.insert(name);
    backend_.preload(name);
    return true;
}

Voice* AudioEngine::voiceOf(AudioId id) const {
    const auto found = sounds_.find(id);
    return found == sounds_.end() ? nullptr : found->second.voice.get();
}

}  // namespace engine
