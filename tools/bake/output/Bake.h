#pragma once

#include "engine/files/TextureArchive.h"
#include "tools/bake/output/Rendering.h"

namespace bake {

struct Project {
    std::filesystem::path art;
    std::filesystem::path assets;  ///< Its fonts/ already holds the TrueType fonts.
    engine::TextureKey key{};
    std::string edition;  ///< Tells one build of the baker from another, whose work is done again.
};

/// Reads every source. A file with a fault gives the definitions before it.
Library loadLibrary(const Project& project, Report& report);

/// Brings the assets up to date and returns the files that it wrote. One fault does not stop the other outputs.
std::set<std::string> bakeAssets(const Project& project, Report& report);

}  // namespace bake
