/*
 * Puts its own sink into the engine's log and gathers the lines, one after another, in a string
 * for tests to search.
 */
#pragma once

#include <string>

#include "engine/base/Log.h"

/// Collects the log while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](std::string_view line) { text_.append(line).append("\n"); });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    // The sink holds this object's address, so a copy would not be the one that collects.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return text_; }
    bool contains(std::string_view words) const { return text_.find(words) != std::string::npos; }

private:
    std::string text_;
};
