#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Classes/shell/GameApp.h"
#include "engine/Director.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/DeviceAudio.h"
#include "engine/sdl/WindowPlace.h"
#include "platform/SaveDirectory.h"

namespace {

namespace fs = std::filesystem;

constexpr char title[] = "Vandrel 2";
constexpr char usage[] = "usage: vandrel [--save DIR]";
constexpr int exitBadUsage = 2;

/// A few files that the title cannot do without. Any of them gone means that the assets were never built, or were
/// lost, and the game had better say so than show a blank window.
constexpr const char* neededAssets[] = {"fonts/Roboto-Medium.ttf", "sheets/top.plist", "sheets/top.pvr.ccz"};

fs::path findAssets() {
    fs::path assets = engine::files::bundledAssets();
    const auto present = [&assets](const char* file) {
        std::error_code error;
        return fs::is_regular_file(assets / file, error) && fs::file_size(assets / file, error) > 0;
    };
    if (!std::ranges::all_of(neededAssets, present)) {
        throw std::runtime_error("the game's assets are not in " + assets.string() +
                                 ": run scripts/play to build them");
    }
    return assets;
}

void play(const fs::path& saveDirectory) {
    engine::connectToDisplay(title);
    engine::files::setSearchPaths({findAssets()});
    const platform::SaveDirectory claim(saveDirectory);
    engine::setAudioBackend(engine::openDeviceAudio());

    // Beside the settings, but no part of the save.
    engine::rememberWindowIn(saveDirectory / "window.txt", "icon.png");

    GameApp application;
    engine::Director director([](const engine::View& view) { return engine::makeWindowRenderer(view, title); });
    if (!director.launch(application)) throw std::runtime_error("the game could not start");
    engine::runFrameLoop(director);
    engine::writeDownWindowPlace();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool saveGiven = arguments.size() == 2 && arguments[0] == "--save" && !arguments[1].empty();
    if (!saveGiven && !arguments.empty()) {
        const bool helpWanted = arguments[0] == "--help";
        std::fprintf(helpWanted ? stdout : stderr, "%s\n", usage);
        return helpWanted ? EXIT_SUCCESS : exitBadUsage;
    }

    int status = EXIT_SUCCESS;
    try {
        play(saveGiven ? arguments[1] : platform::defaultSaveDirectory());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vandrel: %s\n", error.what());
        // Started from a desktop's menu, the game has no terminal to be read in.
        engine::showErrorBox(title, error.what());
        status = EXIT_FAILURE;
    }
    engine::setAudioBackend(nullptr);
    return status;
}
