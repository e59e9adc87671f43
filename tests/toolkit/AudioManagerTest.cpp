/*
 * Checks how the audio manager finds files, shares out channels, fades its track and loops it. The
 * fixture writes a JSON list into the test's assets and reads it into a manager for Android. Tests
 * then play by name, step time, and ask the audio engine for the state, volume and position under
 * the returned id.
 */
#include "tests/toolkit/ToolkitTest.h"

namespace {

using engine::audioEngine;
using engine::AudioId;
using engine::AudioState;
using enum AudioManager::AudioType;

class Channels : public ToolkitTest {
protected:
    // The track lasts 6 seconds, from which the loop cases are reckoned. The entries named "odd"
    // and "none" have unusable shapes, and the list must be accepted in spite of them.
    Channels() {
        heard.setDuration("music/a.mp3", 6);
        EXPECT_TRUE(readList(R"({"BGM": {"plain": "music/a.mp3", "inner": ["music/a.mp3", 1, 4],
                                         "tail": ["music/a", 2], "odd": [7], "none": []},
                                 "SE": {"tap": "sound/tap.mp3", "odd": 7}})"));
    }

    bool readList(const std::string& json) { return manager.readAudioListFile(assets.write("list.json", json)); }

    AudioManager manager{engine::TargetPlatform::Android};
};

TEST_F(Channels, NamesResolveThroughTheListAndThePlatformsExtensions) {
    // Neither broken JSON nor a list that is no object may wipe out the list read before: "tap"
    // must still resolve below.
    EXPECT_FALSE(readList("{broken"));
    EXPECT_TRUE(log.contains("JSON parse error."));
    EXPECT_FALSE(readList("[]"));
    for (const char* file : {"both.m4a", "both.mp3", "both.wav"}) assets.write(file, "");

    // "both" has three files, and Android takes the .m4a. "plain" stands in the list for BGM
    // alone, so as a sound it comes back unchanged, as does "odd", whose entry is no string.
    const std::pair<std::string, std::string> cases[]{
        {"tap", "sound/tap.mp3"}, {"both", "both.m4a"}, {"absent.mp3", ""}, {"odd", "odd"}, {"plain", "plain"}};
    for (const auto& [name, file] : cases) EXPECT_EQ(manager.getFileName(Se, name), file);
    EXPECT_TRUE(log.contains("file not found odd."));
    EXPECT_EQ(AudioManager().getFileName(Bgm, "both"), "both.wav");
    EXPECT_EQ(manager.playSe("absent.mp3", false), engine::noAudio);
}

TEST_F(Channels, OnlyASoundOnAChannelCutsOffTheOneBefore) {
    // Channel 3 exists, while -1 and 8 lie outside the range, and there both sounds play on.
    for (const int channel : {3, -1, 8}) {
        const AudioId first = manager.playSe("tap", channel);
        const AudioId second = manager.playSe("tap", channel);
        EXPECT_EQ(audioEngine().state(first), channel == 3 ? AudioState::Stopped : AudioState::Playing);
        EXPECT_FLOAT_EQ(audioEngine().volume(second), 0.6f);
    }
}

TEST_F(Channels, TheTrackFadesInPausesResumesAndStops) {
    const AudioId id = manager.playBgm("plain", 1, true);
    const auto expectAfter = [&](float seconds, AudioState expected, float volume) {
        play(seconds);
        EXPECT_EQ(audioEngine().state(id), expected);
        EXPECT_NEAR(audioEngine().volume(id), volume, 0.001f);
    };
    expectAfter(0.5f, AudioState::Playing, 0.25f);
    // Asking again for the playing track gives the same id and leaves the fade to run on: 1.1
    // seconds after the start it is at the full 0.5.
    EXPECT_EQ(manager.playBgm("plain", 0, true, 1), id);
    expectAfter(0.6f, AudioState::Playing, 0.5f);

    manager.pauseBgm(1);
    expectAfter(1.1f, AudioState::Paused, 0);
    manager.resumeBgm(1);
    expectAfter(0.5f, AudioState::Playing, 0.25f);
    // Without a fade both calls must work at once, as the check after them steps no frame.
    manager.pauseBgm(0);
    manager.resumeBgm(0);
    expectAfter(0, AudioState::Playing, 0.5f);

    manager.stopBgm(1, true);
    expectAfter(0.5f, AudioState::Playing, 0.25f);
    play(0.6f);
    EXPECT_EQ(audioEngine().state(id), AudioState::Stopped);
    EXPECT_FALSE(heard.isLoaded("music/a.mp3"));
}

TEST_F(Channels, ATrackGoesBackToItsLoopStart) {
    // "inner" loops from 1 to 4, so 4.5 seconds lead to 1.5. "tail" goes from the end at 6 back to
    // 2, so 6.5 lead to 2.5, and "plain" goes back to 0.
    const std::tuple<const char*, float, float> cases[]{
        {"inner", 4.5f, 1.5f}, {"tail", 6.5f, 2.5f}, {"plain", 6.5f, 0.5f}};
    for (const auto& [key, seconds, position] : cases) {
        const AudioId id = manager.playBgm(key, 0, true);
        play(seconds);
        EXPECT_NEAR(audioEngine().currentTime(id), position, 0.05f) << key;
    }
}

}  // namespace
