#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// An open file that is closed with its owner, and that programs started from this one do not inherit.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, newFileMode)) {}
    ~FileDescriptor() {
        if (*this) ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    static constexpr mode_t newFileMode = 0666;

    int descriptor_;
};

}  // namespace engine
