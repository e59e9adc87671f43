/*
 * Formats log lines and passes them to the sink or to standard error, and collects the names of
 * missing assets until `takeMissing` empties the list.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::function<void(std::string_view)> logSink;
std::vector<std::string> missingNames;

void writeLine(const char* format, va_list arguments) {
    // Formatting uses up the argument list, and it is done twice: once to measure, once to write.
    // The copy has to be made before the first pass.
    va_list again;
    va_copy(again, arguments);
    std::string line(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, format, arguments))), '\0');
    // The extra byte is for the closing zero, which lands on the string's own terminator.
    std::vsnprintf(line.data(), line.size() + 1, format, again);
    va_end(again);

    if (logSink) {
        logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool debugWanted() {
    const char* wanted = std::getenv("VANDREL_DEBUG");
    return wanted && *wanted && std::string_view(wanted) != "0";
}

}  // namespace

void log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void debugLog(const char* format, ...) {
    // The environment is read once, at the first call; later changes to it have no effect.
    static const bool wanted = debugWanted();
    if (!wanted) return;
    va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    logSink = std::move(sink);
}

void reportMissing(std::string_view name) {
    // A name is logged once until `takeMissing` clears the list, after which it can be logged
    // again.
    if (std::ranges::find(missingNames, name) != missingNames.end()) return;
    log("missing asset: %s", missingNames.emplace_back(name).c_str());
}

std::vector<std::string> takeMissing() {
    return std::exchange(missingNames, {});
}

}  // namespace engine
