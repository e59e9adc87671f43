#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Location {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// A fault in a source whose message begins with where it is.
struct SourceError : std::runtime_error {
    SourceError(const Location& at, const std::string& message) : std::runtime_error(at.text() + ": " + message) {}
};

/// Runs `action`, laying any fault that has no place yet at `at`.
template <typename Action>
auto blaming(const Location& at, Action action) {
    try {
        return action();
    } catch (const SourceError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw SourceError(at, error.what());
    }
}

/// `name=text`, not yet evaluated.
struct Setting {
    std::string name;
    std::string text;
};

/// One line, with the lines indented under it or following its colon.
struct Statement {
    Location at;
    std::vector<std::string> words;  ///< The whole line as written; the members below sort it.
    std::string head;
    std::string flags;
    std::vector<std::string> arguments;
    std::vector<Setting> settings;
    std::vector<Statement> body;

    bool hasFlag(char flag) const { return flags.find(flag) != std::string::npos; }
    /// Throws when there are too few.
    const std::string& argument(std::size_t index) const;
};

using Block = std::vector<Statement>;

Block parseSource(std::string_view text, const std::string& file);

}  // namespace bake
