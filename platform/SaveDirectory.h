#pragma once

#include <filesystem>

#include "engine/files/FileDescriptor.h"

namespace platform {

/// Where saves go unless the user says otherwise: "vandrel2" in the XDG data directory.
/// Throws std::runtime_error when the environment names no home.
std::filesystem::path defaultSaveDirectory();

/// Claims a directory for this copy of the game, and makes it the engine's writable directory.
/// The claim ends with the object or the process, however that ends, so it is never stale.
class SaveDirectory {
public:
    /// Creates the directory if need be. Throws std::runtime_error, worded for the user, when it cannot be written
    /// to or another copy has it.
    explicit SaveDirectory(const std::filesystem::path& directory);

private:
    engine::FileDescriptor lock_;
};

}  // namespace platform
