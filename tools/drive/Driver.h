#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/data/Database.h"
#include "engine/input/Input.h"
#include "engine/sdl/Desktop.h"
#include "platform/SaveDirectory.h"
#include "tools/drive/Look.h"

class GameApp;

namespace engine {
class SilentAudio;
}

/// Plays the real game without a window, a sound device or a browser, on a simulated clock. There is one at a time,
/// and each leaves nothing behind but its save. What can't be done throws a std::exception that says why.
class Driver {
public:
    struct Options {
        std::filesystem::path save;
        std::optional<std::uint32_t> seed{};  ///< without one, no two runs are alike
        std::optional<std::int64_t> clock{};  ///< seconds since 1970 at the start; the present by default
        engine::RendererFactory renderer = engine::makeOffscreenRenderer;
    };

    static constexpr int framesPerSecond = 60;

    explicit Driver(const Options& options);
    ~Driver();

    /// Runs one statement on the save, which is created and seeded if need be.
    std::vector<SqlRow> sql(const std::string& statement);

    /// Launches the game, up to its first frame. All that follows needs this.
    void start();

    /// Steps whole frames, which the calendar clock follows. In the background only that clock moves.
    void wait(double seconds);
    void step();

    // Each of these is followed by one frame. In the background they reach nothing.
    void tap(engine::Vec2 point);
    /// The finger comes to rest before it lifts, so a list does not coast on.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Types into the text box that has the focus.
    void type(const std::string& text);
    /// Presses and releases a key.
    void press(engine::Key key);

    void background();
    void foreground();

    /// Writes the current frame as a PNG file. Only this and the game's share picture need OpenGL.
    void shot(const std::filesystem::path& file);
    Look look();

    engine::SilentAudio& audio() { return *audio_; }
    /// The links that the game would have opened in a browser.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    engine::Director& game();

    platform::SaveDirectory saveDirectory_;
    engine::SilentAudio* audio_ = nullptr;
    std::int64_t frames_ = 0;
    std::vector<std::string> openedUrls_;
    engine::RendererFactory makeRenderer_;
    std::unique_ptr<GameApp> application_;
    std::unique_ptr<engine::Director> director_;
};
