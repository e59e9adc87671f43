#include <cstdio>
#include <string_view>

#include "engine/base/Environment.h"
#include "engine/files/Files.h"
#include "engine/sdl/Desktop.h"
#include "tools/bench/EngineScenes.h"
#include "tools/bench/Measure.h"

namespace {

void measureEngine(engine::Ref<engine::Scene> (*makeScene)()) {
    engine::files::setSearchPaths({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"});
    engine::seedRandom(1);
    engine::Director director([](const engine::View& view) { return makeWindowRenderer(view, view.name, false); });
    director.view() = {"vandrel-bench", bench::screen};

    const double loadStart = bench::wallMs();
    director.replaceScene(makeScene());
    const double assetMs = bench::wallMs() - loadStart;
    bench::playFrame(director);
    const double firstFrameMs = bench::wallMs() - bench::launchMs();

    bench::Figures figures = bench::measureFrames(director);
    figures.insert({{"asset_ms", assetMs}, {"first_frame_ms", firstFrameMs}});
    bench::print(figures, director.renderer().report());
}

}  // namespace

int main(int argc, char** argv) try {
    bench::launchMs();
    const std::string_view scene = argc == 2 ? argv[1] : "";
    if (scene == "battle") {
        measureEngine(bench::makeBattleScene);
    } else if (scene == "tween") {
        measureEngine(bench::makeTweenScene);
    } else {
        std::fputs("usage: vandrel-bench battle|tween\n", stderr);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
