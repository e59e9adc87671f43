#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Director.h"

namespace bench {

using Figures = std::map<std::string, double>;

/// Milliseconds on the monotonic clock.
double wallMs();

/// When the process was launched: START_MS on the monotonic clock if the launcher set it, else the first call.
double launchMs();

double residentMib();

/// A window that does not wait for the screen's refresh.
std::unique_ptr<engine::Renderer> makeUnsyncedWindow(const engine::View& view);

/// Milliseconds of one frame. The first two are this thread's own: up to the end of the step, and of the drawing.
struct FrameTimes {
    double update, build, allCpu, total;
    double step;  ///< On the wall clock: the events and the step, and what waited for others in them.
};

/// Steps, draws and shows one frame, and waits for the device.
FrameTimes timeFrame(engine::Director& director);
void playFrame(engine::Director& director);

/// Plays a second of frames to warm up and then five, as fast as they go, and gives the times of the median frame.
Figures measureFrames(engine::Director& director, const std::function<void()>& beforeFrame = {});

/// Prints one line of JSON.
void print(const Figures& figures, const engine::RendererReport& renderer = {"none"});

}  // namespace bench
