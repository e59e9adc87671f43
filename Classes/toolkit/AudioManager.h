#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/actions/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/TargetPlatform.h"

/// Plays files by short names: one background track with fades and loop points, and effects, optionally on channels.
/// The game's effects come this way on the alternative audio path. Times are seconds; a fade of 0 is immediate.
class AudioManager {
public:
    enum class AudioType { Bgm, Se };

    static AudioManager* getInstance();
    static void deleteInstance();

    explicit AudioManager(engine::TargetPlatform platform = engine::targetPlatform);
    ~AudioManager();

    // Names.

    /// Reads a JSON object whose "SE" maps keys to files, and whose "BGM" maps keys to files or to
    /// [file, loop start, loop end]. A file that is no such object changes nothing.
    bool readAudioListFile(const std::string& path);
    const std::string& getAudioListFile() const { return audioListFile; }
    /// The lists apply only while this is not empty.
    void setAudioListFile(std::string path) { audioListFile = std::move(path); }

    /// The file to play for a key or a name. An absent file gives an empty text if its name has an extension, and the
    /// bare name otherwise.
    std::string getFileName(AudioType type, const std::string& name) const;

    // Background music.

    /// The track that is playing already goes on unchanged.
    engine::AudioId playBgm(const std::string& name, float fadeTime, bool loop, float volume);
    engine::AudioId playBgm(const std::string& name, float fadeTime, bool loop);
    void pauseBgm(float fadeTime);
    void resumeBgm(float fadeTime);
    void stopBgm(float fadeTime, bool release);
    /// These two act at once, and leave any fade to run on.
    void pauseBgmEngine();
    void stopBgmEngine(bool release);
    bool isPlayingBgm() const;
    /// With `save`, the volume also becomes the default.
    void setBgmVolume(float volume, bool save);
    float getBgmVolume() const { return bgmVolume; }
    void preloadBgm(const std::string& name) { preload(AudioType::Bgm, name); }
    void releaseBgm();

    // Sound effects.

    /// On a channel from 0 to 7 the sound cuts off the one before it.
    engine::AudioId playSe(const std::string& name, int channel, bool loop, float volume);
    engine::AudioId playSe(const std::string& name, int channel) { return playSe(name, channel, false, seVolume); }
    engine::AudioId playSe(const std::string& name, bool loop, float volume) {
        return playSe(name, noChannel, loop, volume);
    }
    engine::AudioId playSe(const std::string& name, bool loop) { return playSe(name, loop, seVolume); }
    void stopSe(engine::AudioId id);
    void setSeVolume(float volume) { seVolume = volume; }
    float getSeVolume() const { return seVolume; }
    void preloadSe(const std::string& name) { preload(AudioType::Se, name); }
    void releaseSe(const std::string& name);

    void initVolume(float bgm, float se);
    bool isMobileDevice() const;
    void releaseAll();
    void endAudioEngine();

private:
    static constexpr int noChannel = -1;
    static constexpr int channelCount = 8;

    enum class BgmFadeState { None, FadeIn, FadeOutStop, ResumeFadeIn, FadeOutPause };

    struct Fade {
        BgmFadeState state = BgmFadeState::None;
        float from = 0;
        float to = 0;
        float time = 0;
        float now = from;
    };

    struct BgmLoopParams {
        float loopStart = 0;
        float loopEnd = 0;  ///< 0 or less means the end of the file
        bool startPassed = false;
    };

    void preload(AudioType type, const std::string& name);
    void update(float seconds);
    void stepFade(float seconds);
    void stepLoop(BgmLoopParams& loop);

    static std::unique_ptr<AudioManager> _instance;

    engine::TargetPlatform platform_;
    std::string audioListFile;
    std::map<std::string, std::string> bgmList;
    std::map<std::string, BgmLoopParams> bgmLoopList;
    std::map<std::string, std::string> seList;

    engine::AudioId bgmId = engine::noAudio;
    std::string bgmKey;
    std::string bgmFile_;
    float bgmVolume = 0.5f;
    Fade fade_;
    bool releaseOnStop = true;

    std::array<engine::AudioId, channelCount> seChannels{};
    float seVolume = 0.6f;

    engine::FrameListener frames_{[this](float seconds) { update(seconds); }};
};
