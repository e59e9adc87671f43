#include <array>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/EffectMixer.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/files/Files.h"
#include "engine/sdl/DeviceAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A WAVE file: a tenth of a second of silence, in eight-bit mono at 8000 Hz.
std::string shortWave() {
    using namespace std::string_literals;
    return "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x20\x03\0\0"s +
           std::string(800, '\x80');
}

class Audio : public testing::Test {
protected:
    Audio() {
        for (const char* name : {"theme", "hit", "coin"}) assets.write(name, shortWave());
        files::setSearchPaths({assets.path()});
        takeMissing();
    }
    ~Audio() override {
        setAudioBackend(nullptr);
        files::setSearchPaths({});
    }

    TempDirectory assets;
    LogCapture log;
};

TEST_F(Audio, ThePlayerPausesResumesAndEndsWithoutTouchingTheEngine) {
    const SilentAudio& heard = useSilentAudio();
    SoundPlayer& player = soundPlayer();
    player.playMusic("theme");
    player.pauseEffect(player.playEffect("hit"));
    player.pauseMusic();
    updateAudio(5);
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_EQ(heard.music(), "");
    EXPECT_THAT(heard.effects(), IsEmpty());

    player.resumeMusic();
    player.resumeAllEffects();
    audioEngine().play("coin");
    EXPECT_EQ(heard.music(), "theme");
    EXPECT_THAT(heard.effects(), ElementsAre("hit", "coin"));

    player.end();
    EXPECT_EQ(heard.music(), "");
    EXPECT_THAT(heard.effects(), ElementsAre("coin"));
    EXPECT_FALSE(heard.isLoaded("hit"));
}

TEST_F(Audio, AbsentFilesAreReportedAndPlayNothing) {
    const SilentAudio& heard = useSilentAudio();
    soundPlayer().playMusic("theme");
    soundPlayer().playMusic("a");
    soundPlayer().preloadMusic("b");
    soundPlayer().preloadEffect("c");
    EXPECT_EQ(audioEngine().play("d"), noAudio);
    EXPECT_EQ(heard.music(), "");
    EXPECT_THAT(takeMissing(), ElementsAre("a", "b", "c", "d"));
}

TEST_F(Audio, OnlyASoundThatReachesItsEndCallsBackAndTheCallbackMayDoAnything) {
    useSilentAudio().setDuration("theme", 10);
    AudioEngine& audio = audioEngine();
    const AudioId looping = audio.play("theme", {.loop = true});
    const AudioId ending = audio.play("hit");
    const AudioId stopped = audio.play("hit");
    std::vector<AudioId> finished;
    for (const AudioId id : {looping, ending, stopped}) {
        audio.setFinishCallback(id, [&, id] {
            finished.push_back(id);
            audio.stop(id);
            audio.stop(stopped);
            EXPECT_GT(audio.play("coin"), stopped);
        });
    }
    audio.setCurrentTime(looping, 9);
    updateAudio(3);

    EXPECT_THAT(finished, ElementsAre(ending));
    EXPECT_EQ(audio.state(ending), AudioState::Stopped);
    EXPECT_EQ(audio.state(looping), AudioState::Playing);
    EXPECT_FLOAT_EQ(audio.currentTime(looping), 2);
}

TEST_F(Audio, ADevicePlaysFilesToTheirEndAndNamesTheOnesItCannot) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    assets.write("noise", "not a sound");
    setAudioBackend(openDeviceAudio());
    soundPlayer().playMusic("noise");
    EXPECT_FALSE(soundPlayer().isMusicPlaying());
    EXPECT_TRUE(log.contains("cannot play noise"));
    soundPlayer().playMusic("theme");
    soundPlayer().pauseMusic();
    soundPlayer().playMusic("theme");
    EXPECT_TRUE(soundPlayer().isMusicPlaying());

    int unfinished = 2;
    const AudioId hit = audioEngine().play("hit");
    for (const AudioId id : {hit, audioEngine().play("noise")})
        audioEngine().setFinishCallback(id, [&] { --unfinished; });
    EXPECT_NEAR(audioEngine().duration(hit), 0.1f, 0.01f);
    audioEngine().uncacheAll();
    for (int frame = 0; frame < 1000 && unfinished > 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        updateAudio(0.01f);
    }
    EXPECT_EQ(unfinished, 0);
}

TEST_F(Audio, WithoutADeviceItSaysSoAndCarriesOn) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    setAudioBackend(openDeviceAudio());
    EXPECT_TRUE(log.contains("no sound device"));
    soundPlayer().playMusic("theme");
    EXPECT_TRUE(soundPlayer().isMusicPlaying());
}

struct Ramp : EffectMixer::Clip {
    std::span<const EffectMixer::Frame> frames() override {
        decoded = true;
        return samples;
    }

    std::array<EffectMixer::Frame, 3> samples{{{100, 0}, {200, 0}, {32000, 0}}};
    bool decoded = false;
};

TEST(EffectMixer, AddsAVoiceToTheStreamAsItsPlaybackSays) {
    const std::pair<Playback, std::vector<int>> cases[] = {
        {{}, {1100, 1200, 32767, 1000}},
        {{.loop = true, .volume = 0.5f}, {1050, 1100, 17000, 1050}},
        {{.pitch = 2}, {1100, 32767, 1000, 1000}},
        {{.pan = 1}, {1000, 1000, 1000, 1000}},
    };
    for (const auto& [playback, expected] : cases) {
        EffectMixer mixer;
        const auto voice = mixer.play(std::make_shared<Ramp>(), playback);
        mixer.startVoices();
        std::vector<EffectMixer::Frame> stream(expected.size(), {1000, 0});
        mixer.mixInto(stream);

        std::vector<int> left;
        for (const auto& frame : stream) left.push_back(frame.left);
        EXPECT_EQ(left, expected);
        EXPECT_EQ(voice->finished(), !playback.loop);
    }
}

TEST(EffectMixer, AVoiceStoppedWithinItsFrameCostsNoDecoding) {
    EffectMixer mixer;
    const auto clip = std::make_shared<Ramp>();
    mixer.play(clip, {})->setPaused(true);
    mixer.startVoices();
    EXPECT_FALSE(clip->decoded);
}

}  // namespace
