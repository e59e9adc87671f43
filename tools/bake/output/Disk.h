#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// These throw when they fail.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// In the order of their paths.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& directory);

}  // namespace bake
