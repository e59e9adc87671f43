// A program's own definition of a C library function takes the library's place, in the game's shared library too.
// So the game and its SQLite run here exactly as they are built, with no hook for testing.

#include "tools/soak/FaultyDisk.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soak {
namespace {

// The functions below have no object to ask, so each constructor registers its object here and the
// destructor clears it. A second object of the same kind would displace the first.
FaultyDisk* current = nullptr;
ReadOnlyFile* readOnly = nullptr;

template <auto& function, class... Arguments>
auto callOriginal(const char* name, Arguments... arguments) {
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself without
    // end. The address is looked up once for each function.
    static const auto original = reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, name));
    return original(arguments...);
}

// `function` only lends its type; `name` is what finds the original. A refused call never gets to
// it, and fails as the C library does, with -1 and errno.
template <auto& function, class... Arguments>
auto callUnlessFaulty(const char* name, Arguments... arguments) -> decltype(function(arguments...)) {
    if (!current || current->admitWrite()) return callOriginal<function>(name, arguments...);
    errno = current->error();
    return -1;
}

template <auto& function>
int openUnlessReadOnly(const char* name, const char* path, int flags, std::va_list rest) {
    // The mode comes only with the flags that create a file.
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    // Opening the file just to read it still works.
    if (readOnly && (flags & O_ACCMODE) != O_RDONLY && readOnly->is(path)) {
        errno = EACCES;
        return -1;
    }
    return callOriginal<function>(name, path, flags, mode);
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) throw std::system_error(errno, std::generic_category(), path.string());
    // Device and number identify the file itself, so it is recognised through a link or another
    // spelling of its path. It has to exist already.
    device_ = file.st_dev;
    inode_ = file.st_ino;
    readOnly = this;
}

ReadOnlyFile::~ReadOnlyFile() {
    readOnly = nullptr;
}

bool ReadOnlyFile::is(const char* path) const {
    struct stat file {};
    return stat(path, &file) == 0 && file.st_dev == device_ && file.st_ino == inode_;
}

FaultyDisk::FaultyDisk(DiskFault fault, int faultyWrite, int error)
    : fault_(fault), faultyWrite_(faultyWrite), error_(error) {
    current = this;
}

FaultyDisk::~FaultyDisk() {
    current = nullptr;
}

bool FaultyDisk::admitWrite() {
    // Counted even without a fault, so a clean run can tell how many writes there are. With
    // `faultyWrite_` at 2, numbers 0 and 1 pass and 2 is the first to fail.
    const int number = writes_++;
    if (fault_ == DiskFault::None || number < faultyWrite_) return true;
    // SIGKILL cannot be caught, so the process ends before this write takes place.
    if (fault_ == DiskFault::Kill) std::raise(SIGKILL);
    // After a single failure later writes pass again; otherwise they go on failing.
    return fault_ == DiskFault::OneFailure && number > faultyWrite_;
}

}  // namespace soak

using soak::callUnlessFaulty;
using soak::openUnlessReadOnly;

extern "C" {

ssize_t write(int file, const void* bytes, size_t count) {
    return callUnlessFaulty<write>("write", file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    return callUnlessFaulty<pwrite64>("pwrite64", file, bytes, count, offset);
}

// Syncing, truncating, renaming and deleting are numbered along with the writes, so a fault can
// strike at any of them.
int fsync(int file) {
    return callUnlessFaulty<fsync>("fsync", file);
}

int ftruncate64(int file, off64_t length) noexcept {
    return callUnlessFaulty<ftruncate64>("ftruncate64", file, length);
}

int rename(const char* from, const char* to) noexcept {
    return callUnlessFaulty<rename>("rename", from, to);
}

int unlink(const char* path) noexcept {
    return callUnlessFaulty<unlink>("unlink", path);
}

int open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const int file = openUnlessReadOnly<open>("open", path, flags, rest);
    va_end(rest);
    return file;
}

// A separate symbol from `open`, so it needs its own definition for its callers to be caught.
int open64(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const int file = openUnlessReadOnly<open64>("open64", path, flags, rest);
    va_end(rest);
    return file;
}
}
