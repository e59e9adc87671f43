#include "engine/sdl/DeviceAudio.h"

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/EffectMixer.h"
#include "engine/audio/LoopTag.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Frame = EffectMixer::Frame;
using FileHandle = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using MusicHandle = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

constexpr int stereo = 2;
constexpr int bufferFrames = 1024;

std::string pathOf(const std::string& name) {
    return files::locate(name).value_or(name);
}

void logUnplayable(const std::string& name) {
    log("cannot play %s: %s", name.c_str(), Mix_GetError());
}

/// The frame that the file's tag says a loop goes back to, if it says so.
std::optional<std::size_t> loopStartOfFile(const std::string& name) {
    const FileHandle file(SDL_RWFromFile(pathOf(name).c_str(), "rb"), SDL_RWclose);
    std::vector<std::uint8_t> head(tagHeaderSize);
    if (!file || SDL_RWread(file.get(), head.data(), 1, head.size()) != head.size()) return std::nullopt;
    head.resize(tagSize(head));
    if (head.size() <= tagHeaderSize) return std::nullopt;
    const std::size_t rest = head.size() - tagHeaderSize;
    if (SDL_RWread(file.get(), head.data() + tagHeaderSize, 1, rest) != rest) return std::nullopt;
    return loopStartOf(head);
}

class MusicVoice final : public Voice {
public:
    explicit MusicVoice(MusicHandle music) : music_(std::move(music)) {}

    bool start(const Playback& playback) {
        setVolume(playback.volume);
        return Mix_PlayMusic(music_.get(), playback.loop ? -1 : 0) == 0;
    }

    bool finished() const override { return Mix_PlayingMusic() == 0; }
    bool paused() const override { return Mix_PausedMusic() != 0; }
    void setPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }
    float duration() const override { return static_cast<float>(Mix_MusicDuration(music_.get())); }
    float position() const override { return static_cast<float>(Mix_GetMusicPosition(music_.get())); }
    void seek(float position) override { Mix_SetMusicPosition(position); }

private:
    MusicHandle music_;
};

class FileClip : public EffectMixer::Clip {
public:
    explicit FileClip(std::string name, std::size_t loopStart = 0) : name_(std::move(name)), loopStart_(loopStart) {}

    std::span<const Frame> frames() override {
        if (!std::exchange(decoded_, true)) decode();
        if (!chunk_) return {};
        return {reinterpret_cast<const Frame*>(chunk_->abuf), chunk_->alen / sizeof(Frame)};
    }

    std::size_t loopStart() override { return loopStart_; }

private:
    /// The file is closed here, because SDL_mixer forgets to when it does not know the format.
    void decode() {
        const FileHandle file(SDL_RWFromFile(pathOf(name_).c_str(), "rb"), SDL_RWclose);
        if (file) chunk_.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE));
        if (!chunk_) logUnplayable(name_);
    }

    std::string name_;
    std::size_t loopStart_;
    ChunkHandle chunk_{nullptr, Mix_FreeChunk};
    bool decoded_ = false;
};

/// SDL_mixer decodes the files and streams the music. Effects are mixed here, because its channels can neither seek
/// nor tell their position.
class DeviceAudio : public AudioBackend {
public:
    DeviceAudio() { Mix_SetPostMix(mixEffects, &effects_); }

    ~DeviceAudio() override {
        Mix_SetPostMix(nullptr, nullptr);
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// SDL_mixer loops an MP3 only from its beginning. Music that loops from a later frame is decoded whole and mixed
    /// here, which keeps the loop exact to the frame.
    std::unique_ptr<Voice> playMusic(const std::string& name, const Playback& playback) override {
        if (const auto loopStart = loopStartOfFile(name))
            return effects_.play(std::make_shared<FileClip>(name, *loopStart), playback);
        if (MusicHandle music{Mix_LoadMUS(pathOf(name).c_str()), Mix_FreeMusic}) {
            auto voice = std::make_unique<MusicVoice>(std::move(music));
            if (voice->start(playback)) return voice;
        }
        logUnplayable(name);
        return nullptr;
    }

    std::unique_ptr<Voice> playEffect(const std::string& name, const Playback& playback) override {
        return effects_.play(clipOf(name), playback);
    }

    void preload(const std::string& name) override { toDecode_.push_back(clipOf(name)); }
    void unload(const std::string& name) override { clips_.erase(name); }

    /// A scene preloads dozens of effects. Decoding one a frame keeps that out of the wait for its first picture.
    void update(float) override {
        effects_.startVoices();
        if (toDecode_.empty()) return;
        if (const auto clip = toDecode_.front().lock()) clip->frames();
        toDecode_.pop_front();
    }

private:
    static void mixEffects(void* mixer, Uint8* stream, int bytes) {
        static_cast<EffectMixer*>(mixer)->mixInto({reinterpret_cast<Frame*>(stream), bytes / sizeof(Frame)});
    }

    std::shared_ptr<FileClip> clipOf(const std::string& name) {
        std::shared_ptr<FileClip>& clip = clips_[name];
        if (!clip) clip = std::make_shared<FileClip>(name);
        return clip;
    }

    EffectMixer effects_;
    std::map<std::string, std::shared_ptr<FileClip>> clips_;
    std::deque<std::weak_ptr<FileClip>> toDecode_;
};

/// While it lives, the sound library under SDL keeps its failures to itself. Without a sound card it would print eight
/// lines of them, before the game's own.
class QuietSoundLibrary {
public:
    QuietSoundLibrary() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) { setHandler(&ignore); }
    ~QuietSoundLibrary() {
        setHandler(nullptr);  // the library's own again
        if (library_) dlclose(library_);
    }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);

    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void setHandler(Handler handler) const {
        if (!library_) return;
        if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(library_, "snd_lib_error_set_handler"))) set(handler);
    }

    void* library_;
};

}  // namespace

std::unique_ptr<AudioBackend> openDeviceAudio() {
    constexpr int exactFormat = 0;
    const QuietSoundLibrary quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(EffectMixer::framesPerSecond, AUDIO_S16SYS, stereo, bufferFrames, nullptr, exactFormat) ==
            0) {
        return std::make_unique<DeviceAudio>();
    }
    log("no sound device, so the game is silent: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
