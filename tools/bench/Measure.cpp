/*
 * Times single frames of a running director and reduces many of them to a few figures that print
 * as JSON. measureFrames calls timeFrame repeatedly, drops the warm-up frames and keeps medians
 * and one 99th percentile of the rest. Wall times use the monotonic clock, so they can be set
 * against a start time that another process took, while CPU times come from the process and thread
 * clocks.
 */
#include "tools/bench/Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <unistd.h>

#include "engine/sdl/Desktop.h"

namespace bench {
namespace {

constexpr float frameSeconds = 1.f / 60;
constexpr int warmUpFrames = 60;
constexpr int measuredFrames = 300;

double ms(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(static_cast<double>(values.size()) * share)) - 1];
}

}  // namespace

FrameTimes timeFrame(engine::Director& director) {
    const double wall = wallMs();
    const double process = ms(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = ms(CLOCK_THREAD_CPUTIME_ID);
    engine::pumpEvents(director, director.cache<engine::WindowEvents>());
    director.step(frameSeconds);
    const double update = ms(CLOCK_THREAD_CPUTIME_ID) - thread;
    const double step = wallMs() - wall;
    const bool drawn = director.draw();
    // Counted from the same start as the update time, so it includes it.
    const double build = ms(CLOCK_THREAD_CPUTIME_ID) - thread;
    if (drawn) director.renderer().present();
    director.renderer().finish();
    return {update, build, ms(CLOCK_PROCESS_CPUTIME_ID) - process, wallMs() - wall, step};
}

double wallMs() {
    return ms(CLOCK_MONOTONIC);
}

double launchMs() {
    // Both statics are set by the first call, so without START_MS the moment of that call decides
    // the result.
    static const char* const given = std::getenv("START_MS");
    static const double start = given ? std::atof(given) : wallMs();
    return start;
}

double residentMib() {
    double pages = 0;
    double resident = 0;
    // The second field is resident memory in pages: 25600 pages of 4096 bytes give 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::unique_ptr<engine::Renderer> makeUnsyncedWindow(const engine::View& view) {
    return makeWindowRenderer(view, view.name, false);
}

void playFrame(engine::Director& director) {
    timeFrame(director);
}

Figures measureFrames(engine::Director& director, const std::function<void()>& beforeFrame) {
    std::vector<FrameTimes> frames;
    for (int frame = 0; frame < warmUpFrames + measuredFrames; ++frame) {
        // Runs before timeFrame reads its clocks, so its own time stays out of the frame's.
        if (beforeFrame) beforeFrame();
        const FrameTimes times = timeFrame(director);
        if (frame >= warmUpFrames) frames.push_back(times);
    }
    const auto at = [&](double FrameTimes::*time, double share) {
        std::vector<double> values;
        for (const FrameTimes& times : frames) values.push_back(times.*time);
        return quantile(std::move(values), share);
    };
    return {{"update_ms", at(&FrameTimes::update, 0.5)},
            {"build_ms", at(&FrameTimes::build, 0.5)},
            {"all_cpu_ms", at(&FrameTimes::allCpu, 0.5)},
            {"total_ms", at(&FrameTimes::total, 0.5)},
            {"total_p99_ms", at(&FrameTimes::total, 0.99)},
            {"draw_calls", director.renderer().report().drawCalls},
            {"rss_mib", residentMib()}};
}

void print(const Figures& figures, const engine::RendererReport& renderer) {
    std::printf(R"({"renderer":"%s","vsync":%d)", renderer.device.c_str(), renderer.vsync);
    for (const auto& [name, value] : figures) std::printf(R"(,"%s":%.3f)", name.c_str(), value);
    std::puts("}");
}

}  // namespace bench
