#pragma once

#include <cerrno>
#include <filesystem>

#include <sys/types.h>

namespace soak {

enum class DiskFault {
    None,
    Kill,        ///< the process dies in place of the write
    OneFailure,  ///< that write fails
    Breakdown,   ///< that write and all after it fail
};

/// While it lives, it counts this process's writes, syncs, truncations, renamings and deletions, and has the fault
/// strike at the one of that number, counted from 0. A write that fails sets `errno` to `error`.
class FaultyDisk {
public:
    FaultyDisk(DiskFault fault, int faultyWrite, int error = EIO);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// Counts a write, and says whether it gets through.
    bool admitWrite();
    int writes() const { return writes_; }
    int error() const { return error_; }

private:
    DiskFault fault_;
    int faultyWrite_;
    int error_;
    int writes_ = 0;
};

/// While it lives, opening the file for writing fails as it does where the file's permissions forbid that, for the
/// superuser too. It is the same file under any name.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool is(const char* path) const;

private:
    dev_t device_;
    ino_t inode_;
};

}  // namespace soak
