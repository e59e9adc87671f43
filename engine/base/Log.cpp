#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::function<void(std::string_view)> logSink;
std::vector<std::string> missingNames;

}  // namespace

void log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string line(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, format, arguments))), '\0');
    va_end(arguments);
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    va_end(arguments);

    if (logSink) {
        logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

void reportMissing(std::string_view name) {
    if (std::ranges::find(missingNames, name) != missingNames.end()) return;
    log("missing asset: %s", missingNames.emplace_back(name).c_str());
}

std::vector<std::string> takeMissing() {
    return std::exchange(missingNames, {});
}

}  // namespace engine
