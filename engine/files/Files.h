#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// Where the build puts the assets: beside the running program.
std::filesystem::path bundledAssets();

/// The directories in which relative names are looked up, first to last.
void setSearchPaths(std::vector<std::filesystem::path> directories);
/// Looks last in this folder of the first directory too. Adding it again changes nothing.
void addSearchPath(const std::string& folder);

/// The directory of the save and the key-value store.
void setWritableDirectory(std::filesystem::path directory);
const std::filesystem::path& writableDirectory();

/// Where the file of that name is: an absolute name as it stands, a relative one on the search paths.
std::optional<std::filesystem::path> locate(const std::string& name);
bool exists(const std::string& name);

/// Like `exists`, for a file that ought to be there: an absent one is reported missing.
bool require(const std::string& name);

/// All bytes of the file that `locate` finds; nothing when it is absent or unreadable.
std::optional<std::string> read(const std::string& name);

/// Replaces `file` so that, whenever the process or the machine dies, it is whole in its old or its new form.
[[nodiscard]] bool writeAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::files
