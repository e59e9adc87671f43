/*
 * Fills the picture pools from sheets and loose files, and looks pictures up in them. A name with
 * an underscore is read as a tile strip with its grid; a loose file without one becomes a plain
 * texture. Strips from sheets carry a frame name, those from loose files a texture.
 * `setFileListPool` must come before `loadImage` for the same directory.
 */
#include <filesystem>
#include <optional>

#include "Classes/common/Utility.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/Director.h"

namespace {

std::string stemOf(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

/// What a picture's name says about the strip that it holds.
struct StripName {
    std::string name;
    int columns;
    int rows;
};

std::optional<StripName> parseStripName(const std::string& fileName) {
    const std::vector<std::string> pieces = splitString(fileName, "_");
    if (pieces.size() < 2) return std::nullopt;
    // "walk_4" gives the strip "walk" with 4 columns and 1 row, "walk_4_2" the same with 2 rows.
    // Further pieces are ignored.
    return StripName{pieces[0], stringToInt(pieces[1]), pieces.size() > 2 ? stringToInt(pieces[2]) : 1};
}

std::string archiveOf(std::filesystem::path plistPath) {
    // The stem ends at the first dot, so "ui/town.plist" leads to "ui/town.pvr.ccz".
    return plistPath.replace_filename(stemOf(plistPath.filename()) + ".pvr.ccz");
}

}  // namespace

void ResourceUtil::loadSheets(const std::string& plistPath) {
    for (const std::string& frame : engine::director().frames().addSheet(plistPath, archiveOf(plistPath))) {
        if (const auto strip = parseStripName(frame)) {
            setTiledTexturePool(strip->name, TiledTexture2D(stemOf(frame), strip->columns, strip->rows));
        }
    }
}

void ResourceUtil::loadImage(const std::string& directory) {
    // A directory that was never listed gets an empty list here, so nothing is loaded.
    for (const std::string& file : fileListPool[directory]) {
        engine::Texture* texture = engine::director().textures().load(std::filesystem::path(directory) / file);
        if (!texture) continue;
        if (const auto strip = parseStripName(file)) {
            setTiledTexturePool(strip->name, TiledTexture2D(texture, strip->columns, strip->rows));
        } else {
            setTexturePool(stemOf(file), texture);
        }
    }
}

void ResourceUtil::setFileListPool(const std::string& directory, std::vector<std::string> fileNames) {
    fileListPool[directory] = std::move(fileNames);
}

void ResourceUtil::setTiledTexturePool(const std::string& name, TiledTexture2D strip) {
    tiledTexturePool.insert_or_assign(name, std::move(strip));
}

void ResourceUtil::setTexturePool(const std::string& name, engine::Texture* texture) {
    texturePool[name] = texture;
}

bool ResourceUtil::isAnimatedSprite(const std::string& name) const {
    const TiledTexture2D* strip = getTiledTexture(name);
    // A strip can be in the pool and still fail here, for instance with 0 columns;
    // `getAnimatedSprite` relies on this check before cutting one up.
    return strip && strip->hasTiles();
}

const TiledTexture2D* ResourceUtil::getTiledTexture(const std::string& name) const {
    const auto found = tiledTexturePool.find(name);
    // The pointer leads into the map, so it must not be used after `resetAllTexture` has cleared
    // the pool.
    return found == tiledTexturePool.end() ? nullptr : &found->second;
}

engine::Texture* ResourceUtil::getTexture(const std::string& name) const {
    const auto found = texturePool.find(name);
    return found == texturePool.end() ? nullptr : found->second.get();
}
