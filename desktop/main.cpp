#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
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

/// The build lists there every file that it puts among the assets. A file of them gone means that the assets were
/// never built or were lost, in part or in whole, and the game had better say so than show a blank window.
constexpr char assetList[] = "contents.txt";
/// How many of the missing files the refusal names.
constexpr std::size_t namedMissing = 3;
constexpr char rebuild[] = "run scripts/play to build them, or cmake --install again";

bool present(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0;
}

/// Where the assets are: beside the program as the build leaves it, or where an install puts them.
fs::path assetDirectory() {
    const fs::path beside = engine::files::bundledAssets();
    const fs::path installed = beside.parent_path().parent_path() / "share/vandrel2/assets";
    return !present(beside / assetList) && present(installed / assetList) ? installed : beside;
}

std::vector<std::string> missingAssets(const fs::path& assets) {
    const std::optional<std::string> list = engine::files::read((assets / assetList).string());
    if (!list) return {assetList};
    std::vector<std::string> missing;
    std::istringstream names(*list);
    for (std::string name; std::getline(names, name);) {
        if (!name.empty() && !present(assets / name)) missing.push_back(name);
    }
    return missing;
}

fs::path findAssets() {
    fs::path assets = assetDirectory();
    const std::vector<std::string> missing = missingAssets(assets);
    if (missing.empty()) return assets;
    if (missing.front() == assetList) {
        throw std::runtime_error("the game's assets are not in " + assets.string() + ": " + rebuild);
    }
    std::string named;
    for (std::size_t index = 0; index < std::min(missing.size(), namedMissing); ++index) {
        named += (index == 0 ? "" : ", ") + missing[index];
    }
    if (missing.size() > namedMissing) named += " and " + std::to_string(missing.size() - namedMissing) + " more";
    throw std::runtime_error("some of the game's assets are not in " + assets.string() + " (" + named +
                             "): " + rebuild);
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
