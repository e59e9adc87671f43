/*
 * Picks one measurement from the command line and runs it, with exit code 0 on success, 1 when an
 * exception ends it and 2 with the usage text when nothing matches. Fixed commands are tried
 * first, then the table of engine scenes, which take no further argument, then the table of game
 * commands, which take a save directory.
 */
#include <cstdio>
#include <string_view>

#include "engine/base/Environment.h"
#include "engine/files/Files.h"
#include "tools/bench/EngineScenes.h"
#include "tools/bench/GameBench.h"
#include "tools/bench/Measure.h"
#include "tools/bench/MusicBench.h"

namespace {

void measureEngine(engine::Ref<engine::Scene> (*makeScene)()) {
    engine::files::setSearchPaths({engine::files::bundledAssets()});
    engine::seedRandom(1);
    engine::Director director(bench::makeUnsyncedWindow);
    director.view() = {"vandrel-bench", bench::screen};

    const double loadStart = bench::wallMs();
    director.replaceScene(makeScene());
    const double assetMs = bench::wallMs() - loadStart;
    bench::playFrame(director);
    // Counts from the launch, so with START_MS set it also covers the time the process took to
    // start: if that was 5000 and the first frame ends at 5800, the figure is 800.
    const double firstFrameMs = bench::wallMs() - bench::launchMs();

    bench::Figures figures = bench::measureFrames(director);
    figures.insert({{"asset_ms", assetMs}, {"first_frame_ms", firstFrameMs}});
    bench::print(figures, director.renderer().report());
}

constexpr char usage[] =
    "usage: vandrel-bench battle|tween                           the engine alone; TWEEN_COUNT sprites move in tween\n"
    "       vandrel-bench music                                  how soon the music is heard, and at what cost\n"
    "       vandrel-bench prepare|play|simulate|scenes SAVE_DIR  the real game; see scripts/bench\n"
    "       vandrel-bench now                                    the time, to pass as START_MS\n";

constexpr struct {
    std::string_view name;
    engine::Ref<engine::Scene> (*makeScene)();
} engineScenes[] = {{"battle", bench::makeBattleScene}, {"tween", bench::makeTweenScene}};

constexpr struct {
    std::string_view name;
    void (*run)(const std::filesystem::path& save);
} gameCommands[] = {{"prepare", bench::prepareSave},
                    {"play", bench::measurePlay},
                    {"simulate", bench::measureSimulation},
                    {"scenes", bench::measureSceneChanges}};

}  // namespace

int main(int argc, char** argv) try {
    // Must come before any other work, since without START_MS the first call fixes the launch
    // time.
    bench::launchMs();
    if (argc == 2 && argv[1] == std::string_view("now")) {
        std::printf("%.3f\n", bench::wallMs());
        return 0;
    }
    if (argc == 2 && argv[1] == std::string_view("music")) {
        bench::measureMusicStarts();
        return 0;
    }
    for (const auto& scene : engineScenes) {
        // The count is checked first because without arguments argv[1] is null, and comparing a
        // string_view with it would be undefined.
        if (argc != 2 || scene.name != argv[1]) continue;
        measureEngine(scene.makeScene);
        return 0;
    }
    for (const auto& command : gameCommands) {
        if (argc != 3 || command.name != argv[1]) continue;
        command.run(argv[2]);
        return 0;
    }
    std::fputs(usage, stderr);
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
