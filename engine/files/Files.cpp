/*
 * Finds files by name along a list of search directories, reads them whole, and replaces files so
 * that a crash does not leave a half-written one under the final name. `read`, `exists` and
 * `require` all go through `locate`, so they agree on which file a name means. The search paths
 * and the writable directory are shared state of this module, held without a lock.
 */
#include "engine/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/files/FileDescriptor.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> searchPaths;
fs::path writable;

bool isFile(const fs::path& path) {
    // Taking the error code keeps the check from throwing; a path that cannot be examined counts
    // as no file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Writes a new file. Whatever lay under that name goes first: a link there could lead the bytes out of the directory,
/// and another name of an existing file would let them into that file.
bool writeSynced(const fs::path& path, std::string_view bytes) {
    ::unlink(path.c_str());
    // O_EXCL makes the opening fail if something has taken the name again since the unlink.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        // A write may be interrupted or take only part: if 4 of 10 bytes go out, the loop
        // continues with the other 6.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

/// A rename lasts only once its directory is on the disk too. Some file systems cannot sync one, and need not.
bool syncDirectoryOf(const fs::path& file) {
    // A bare file name has no parent path, so the current directory stands for it.
    const FileDescriptor directory(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    return directory && (::fsync(directory.get()) == 0 || errno == EINVAL);
}

}  // namespace

std::filesystem::path bundledAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

void setSearchPaths(std::vector<fs::path> directories) {
    searchPaths = std::move(directories);
}

void addSearchPath(const std::string& folder) {
    // The folder is taken relative to the first search path, but an absolute one replaces it when
    // joined.
    fs::path directory = searchPaths.empty() ? fs::path(folder) : searchPaths.front() / folder;
    if (std::ranges::count(searchPaths, directory) == 0) searchPaths.push_back(std::move(directory));
}

void setWritableDirectory(fs::path directory) {
    writable = std::move(directory);
}

const fs::path& writableDirectory() {
    return writable;
}

std::optional<fs::path> locate(const std::string& name) {
    const fs::path path = name;
    if (path.is_absolute()) return isFile(path) ? std::optional(path) : std::nullopt;
    for (const fs::path& directory : searchPaths) {
        // The first directory that has the file wins, so the order of the search paths decides
        // between equal names.
        if (fs::path candidate = directory / path; isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool exists(const std::string& name) {
    return locate(name).has_value();
}

bool require(const std::string& name) {
    if (exists(name)) return true;
    reportMissing(name);
    return false;
}

std::optional<std::string> read(const std::string& name) {
    const auto path = locate(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size; it is -1 if the opening failed.
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool writeAtomically(const fs::path& file, std::string_view bytes) {
    // The draft lies beside its target, as a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".new";
    // The order matters: the bytes are synced before the rename puts them under the final name,
    // and the directory after it. If writing the draft fails, the old file is untouched.
    if (writeSynced(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0 && syncDirectoryOf(file))
        return true;
    log("cannot write %s: %s", file.c_str(), std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine::files
