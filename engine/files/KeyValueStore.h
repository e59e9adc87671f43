#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// A few texts that outlive the process, kept in one file.
///
/// The save's key depends on this file, so one that exists but cannot be understood is never taken for an empty
/// store: reading it throws std::runtime_error, and flushing over it fails.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    /// False when the file is there but cannot be understood.
    bool isReadable() const;

    /// The text under `key`; empty when there is none.
    std::string getString(const std::string& key) const;
    void setString(const std::string& key, std::string value);

    /// Puts the changes on the disk, all or none. A failure is logged, and the changes wait for the next flush.
    [[nodiscard]] bool flush();

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> changes_;
};

/// The store in the current writable directory.
KeyValueStore& keyValueStore();

}  // namespace engine
