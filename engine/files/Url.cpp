#include "engine/files/Url.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// An opener that fails does so at once. One that is still running after this long has become the browser.
constexpr std::chrono::milliseconds openerPatience{750};

std::function<bool(const std::string&)> replacement;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isUnreserved(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}

std::optional<std::string> findOpener() {
    const char* path = std::getenv("PATH");
    std::istringstream directories(path ? path : "");
    for (std::string directory; std::getline(directories, directory, ':');) {
        std::string program = directory + "/xdg-open";
        if (::access(program.c_str(), X_OK) == 0) return program;
    }
    return std::nullopt;
}

/// Starts `program` in a process group of its own, so that a Ctrl-C meant for the game spares the browser.
std::optional<pid_t> spawn(std::string program, std::string argument) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // What an opener that finds no browser says is not the player's to read: the game says it in its own words.
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &streams, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(child) : std::nullopt;
}

/// Whether `child` succeeded, once it has ended. It is reaped however long that takes.
std::future<bool> watch(pid_t child) {
    std::packaged_task<bool()> wait([child] {
        int status = 0;
        return TEMP_FAILURE_RETRY(::waitpid(child, &status, 0)) == child && status == 0;
    });
    std::future<bool> succeeded = wait.get_future();
    std::thread(std::move(wait)).detach();
    return succeeded;
}

bool openOnDesktop(const std::string& url) {
    // Without a scheme in front, the opener would take it for an option or a local file.
    const bool hasScheme = url.find(':') != std::string::npos && isLetter(url.front());
    const auto opener = findOpener();
    if (!hasScheme || !opener) return false;
    const auto child = spawn(*opener, url);
    if (!child) return false;
    std::future<bool> succeeded = watch(*child);
    return succeeded.wait_for(openerPatience) == std::future_status::timeout || succeeded.get();
}

}  // namespace

bool openUrl(const std::string& url) {
    const bool opened = replacement ? replacement(url) : openOnDesktop(url);
    // The link stays out of the log: it may hold a build setting.
    if (!opened) log("cannot open a link: xdg-open is missing, or found no program for it");
    return opened;
}

bool canOpenUrls() {
    return replacement || findOpener();
}

void setUrlOpener(std::function<bool(const std::string&)> opener) {
    replacement = std::move(opener);
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace engine
