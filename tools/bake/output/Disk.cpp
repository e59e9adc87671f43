/*
 * Reads and writes whole files as bytes and lists the files below a directory.
 */
#include "tools/bake/output/Disk.h"

#include <algorithm>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has no parent, and there is no directory to make for it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a failure that the closing of the file would hide.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> filesBelow(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are walked in no particular order, so sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace bake
