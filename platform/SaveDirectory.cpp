#include "platform/SaveDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sys/file.h>
#include <unistd.h>

#include "engine/files/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

[[noreturn]] void refuse(const fs::path& directory, std::error_code reason) {
    throw std::runtime_error("cannot save in " + directory.string() + " (" + reason.message() +
                             "): choose another place with --save DIR");
}

const fs::path& writable(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) refuse(directory, error);
    if (::access(directory.c_str(), W_OK) != 0) refuse(directory, {errno, std::generic_category()});
    return directory;
}

}  // namespace

fs::path defaultSaveDirectory() {
    // XDG has a relative path count as none.
    fs::path data = pathFromEnvironment("XDG_DATA_HOME");
    if (!data.is_absolute()) data = pathFromEnvironment("HOME") / ".local/share";
    if (!data.is_absolute()) throw std::runtime_error("HOME is not set: say where to save with --save DIR");
    return data / "vandrel2";
}

// The directory itself is locked: a file in it could be deleted under a running game, and another copy would then lock
// a new file of the same name. The directory cannot go while the save is in it.
SaveDirectory::SaveDirectory(const fs::path& directory) : lock_(writable(directory), O_RDONLY | O_DIRECTORY) {
    if (!lock_ || ::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) refuse(directory, {errno, std::generic_category()});
        throw std::runtime_error("another copy of the game is using " + directory.string() +
                                 ": close it, or choose another place with --save DIR");
    }
    engine::files::setWritableDirectory(fs::absolute(directory));
}

}  // namespace platform
