/*
 * Moves unusable files out of the way under fresh names and keeps a list of those names until the
 * player has been told. The list lives in a note file, with the in-memory list as a fallback for
 * names that could not be written. setAside notes the name, then moves the file, then its
 * companions; finishSettingAside relies on that order to repair a move that was cut short.
 * untoldSetAside merges both lists, and toldSetAside clears them.
 */
#include "Classes/common/SetAside.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace {

namespace fs = std::filesystem;

/// The names that the player has yet to be told of, one a line.
constexpr char noteName[] = "set-aside";

/// Names whose note could not be written: this run of the game at least still tells of them.
std::vector<fs::path> unwritten;

fs::path noteFile() {
    return fs::absolute(engine::files::writableDirectory() / noteName);
}

// Looks at the link itself, so a dangling symbolic link counts as taken too.
bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path appended(fs::path path, const std::string& suffix) {
    return path += suffix;
}

/// A damaged note must not lead the game to tell of a file outside the directory.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.front() != '.' && fs::path(name).filename() == name;
}

std::vector<std::string> notedNames() {
    std::vector<std::string> names;
    std::istringstream lines(engine::files::read(noteFile()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Keeps the first of any duplicates, so the names stay in the order in which they were
        // noted.
        if (isPlainName(line) && std::ranges::find(names, line) == names.end()) names.push_back(line);
    }
    return names;
}

void note(const fs::path& file) {
    std::vector<std::string> names = notedNames();
    const std::string name = file.filename();
    // The name can already be there if an earlier run noted it but ended before the rename: the
    // name was still free, so the same number is chosen again.
    if (std::ranges::find(names, name) != names.end()) return;
    names.push_back(name);
    std::string text;
    for (const std::string& name : names) text.append(name).append("\n");
    if (!engine::files::writeAtomically(noteFile(), text)) unwritten.push_back(fs::absolute(file));
}

}  // namespace

fs::path setAside(const fs::path& file, const std::string& why, const std::vector<std::string>& companions) {
    const auto isFree = [&companions](const fs::path& name) {
        return !isTaken(name) && std::ranges::none_of(companions, [&](auto& c) { return isTaken(appended(name, c)); });
    };
    fs::path aside;
    // The condition assigns the candidate before testing it. If "x.bad-1" is free but
    // "x.bad-1-journal" is taken, the file becomes "x.bad-2". A taken name must be skipped, since
    // rename would replace the file there.
    for (int number = 1; !isFree(aside = appended(file, "." + why + "-" + std::to_string(number))); ++number) {
    }
    note(aside);
    fs::rename(file, aside);
    for (const std::string& companion : companions) {
        if (isTaken(appended(file, companion))) fs::rename(appended(file, companion), appended(aside, companion));
    }
    return aside;
}

void finishSettingAside(const fs::path& file, const std::vector<std::string>& companions) {
    // While the file itself is there, its companions belong to it and must stay.
    if (isTaken(file)) return;
    const std::vector<std::string> names = notedNames();
    for (const std::string& companion : companions) {
        if (!isTaken(appended(file, companion))) continue;
        const auto joins = [&](const std::string& name) {
            const fs::path aside = file.parent_path() / name;
            return name.starts_with(file.filename().string() + ".") && isTaken(aside) &&
                   !isTaken(appended(aside, companion));
        };
        // Searches from the latest noted name back, and passes over a name whose file is gone or
        // already has this companion, so nothing is replaced.
        if (const auto left = std::ranges::find_if(names.rbegin(), names.rend(), joins); left != names.rend()) {
            engine::log("----- %s was left behind, and joins %s", appended(file, companion).c_str(), left->c_str());
            fs::rename(appended(file, companion), appended(file.parent_path() / *left, companion));
        }
    }
}

std::vector<std::string> untoldSetAside() {
    std::vector<std::string> names = notedNames();
    const fs::path directory = noteFile().parent_path();
    for (const fs::path& file : unwritten) {
        const std::string name = file.filename();
        if (file.parent_path() == directory && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    // Drops names that were noted but whose file was never moved, or has gone since.
    std::erase_if(names, [&directory](const std::string& name) { return !isTaken(directory / name); });
    return names;
}

void toldSetAside() {
    unwritten.clear();
    std::error_code error;
    // A note that does not exist is no error here. If the removal fails, the names are told again
    // next time.
    fs::remove(noteFile(), error);
    if (error) engine::log("cannot remove %s: %s", noteFile().c_str(), error.message().c_str());
}
