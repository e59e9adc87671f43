#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line, formatted as by printf, to the log: standard error unless a sink is set.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Like `log`, for lines that only someone looking into the game's workings wants: they are written only while the
/// environment variable VANDREL_DEBUG is set to something other than 0.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* format, ...);

/// Sends log lines to `sink`; null restores standard error.
void setLogSink(std::function<void(std::string_view)> sink);

/// Notes that the game asked for a frame, strip, font, particle or audio file that is not there.
void reportMissing(std::string_view name);

/// The names reported missing since the last call, each once.
std::vector<std::string> takeMissing();

}  // namespace engine
