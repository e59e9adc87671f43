#pragma once

#include "engine/files/TextureArchive.h"
#include "tools/bake/output/Rendering.h"

namespace bake {

/// The bytes of files, by their paths within the assets.
using Files = std::map<std::string, std::string>;

Files sheetFiles(const std::string& name, const std::vector<const Picture*>& pictures, const Renderings& renderings,
                 const engine::TextureKey& key);
Files looseImageFiles(const Picture& picture, const Rendering& rendering);
Files fontFiles(const Picture& picture, const Rendering& rendering);

/// One property list for each `system` of a source.
Files particleFiles(const Block& systems);

}  // namespace bake
