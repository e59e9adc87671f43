/*
 * Connects a fuzz target to libFuzzer and lends it files, pictures and a running scene. Before the
 * first input the log is silenced, the engine is pointed at one temporary directory, and prepare()
 * runs. After that each input goes to the target's fuzz(). The directory lasts for the whole run,
 * so what prepare() places there serves all inputs.
 */
#include "tests/fuzz/Fuzzing.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Image.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDirectory.h"

namespace fuzzing {
namespace {

const TempDirectory& directory() {
    static const TempDirectory files;
    return files;
}

}  // namespace

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzzing found a fault: %s\n", what);
    std::abort();
}

std::string place(const std::string& name, std::string_view bytes) {
    return directory().write(name, bytes);
}

void placePictures(std::initializer_list<const char*> names, int width, int height) {
    // Four bytes for each pixel. The size_t comes first so that the product is not worked out in
    // int.
    const engine::Image blank{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
    for (const char* name : names) place(name, engine::encodePng(blank));
}

void play(const engine::Ref<engine::ParticleSystem>& system) {
    constexpr float designHeight = 640;
    constexpr int frames = 120;
    engine::Director& director = engine::director();
    const auto scene = engine::make<engine::Scene>();
    director.replaceScene(scene);
    director.step(0);
    system->setPosition(568, 320);
    scene->addChild(system);
    system->start();
    for (int frame = 0; frame < frames; ++frame) {
        director.step(1.f / 60);
        engine::DrawList().addTree(*scene, designHeight);
    }
}

}  // namespace fuzzing

// Weak, so that a target's own prepare() replaces it when linking, and a target without one still
// links.
__attribute__((weak)) void prepare() {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](std::string_view) {});
    engine::files::setSearchPaths({fuzzing::directory().path()});
    engine::files::setWritableDirectory(fuzzing::directory().path());
    // Comes last, so that a target can already look its files up by name here.
    prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
