#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Classes/data/BaseData.h"
#include "engine/audio/SilentAudio.h"
#include "tests/support/TempDirectory.h"
#include "tools/drive/Driver.h"

/// Plays the real game on a fresh save, with a fixed seed and clock. Prepare the save with `sql`, then `start` or
/// `startPastTitle`; `game()` has the rest.
class GameTest : public testing::Test {
protected:
    static constexpr std::int64_t startOfTime = 1'700'000'000;

    GameTest() { relaunch(); }

    Driver& game() { return *driver_; }
    static BaseData& state() { return *BaseData::shared(); }
    const std::filesystem::path& saveDirectory() const { return save_.path(); }

    /// Ends the game as a killed process would, and makes ready to start another on the same save.
    void relaunch(std::int64_t clock = startOfTime, std::uint32_t seed = 1) {
        driver_.emplace(Driver::Options{save_.path(), seed, clock});
    }

    std::vector<SqlRow> sql(const std::string& statement) { return game().sql(statement); }
    /// The one number that a query gives.
    std::int64_t number(const std::string& query) { return std::get<std::int64_t>(sql(query).at(0).at(0)); }

    void start() { game().start(); }
    /// Goes on to the first frame of what follows the title: the first battle of a new game, or else the home scene.
    void startPastTitle() {
        start();
        wait(2.6);
        tap(568, 320);
        EXPECT_TRUE(waitUntil([] { return state().sceneId != SceneId::Title; }, 1));
    }

    void wait(double seconds) { game().wait(seconds); }
    /// Steps frames until the condition holds; false if it still doesn't after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 30) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame >= seconds * Driver::framesPerSecond) return false;
            game().step();
        }
        return true;
    }

    Look look() { return game().look(); }
    /// Whether some text on the screen contains `words`.
    bool shows(std::string_view words) { return look().text(words).has_value(); }
    /// A tag is a number or an enumerator.
    template <class Tag>
    bool hasButton(Tag tag, std::optional<int> tag2 = {}) {
        return look().button(static_cast<int>(tag), tag2).has_value();
    }

    void tap(float x, float y) { game().tap({x, y}); }
    /// Fails the test if no tap would reach such a button now.
    template <class Tag>
    void tapButton(Tag tag, std::optional<int> tag2 = {}) {
        const std::optional<engine::Vec2> point = look().pointOn(static_cast<int>(tag), tag2);
        ASSERT_TRUE(point) << "no tap reaches a button with the tag " << static_cast<int>(tag);
        game().tap(*point);
    }
    /// Taps the middle of the first text that contains `words`, such as a list's row.
    void tapText(std::string_view words) {
        const std::optional<Look::Text> text = look().text(words);
        ASSERT_TRUE(text) << "nothing on the screen says " << words;
        game().tap(text->rect.centre());
    }

    void shot(const std::filesystem::path& file) { game().shot(file); }

private:
    TempDirectory save_;
    std::optional<Driver> driver_;
};
