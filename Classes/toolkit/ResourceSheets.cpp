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
    return StripName{pieces[0], stringToInt(pieces[1]), pieces.size() > 2 ? stringToInt(pieces[2]) : 1};
}

std::string archiveOf(std::filesystem::path plistPath) {
    return plistPath.replace_filename(stemOf(plistPath.filename()) + ".pvr.ccz");
}

}  // namespace

void ResourceUtil::loadSheets(const std::string& plistPath) {
    for (const std::string& frame : engine::director().frames().addSheet(plistPath, archiveOf(plistPath))) {
        if (const auto strip = parseStripName(frame)) {
            tiledTexturePool_.insert_or_assign(strip->name, TiledTexture2D(stemOf(frame), strip->columns, strip->rows));
        }
    }
}

void ResourceUtil::loadImage(const std::string& directory) {
    for (const std::string& file : fileListPool_[directory]) {
        engine::Texture* texture = engine::director().textures().load(std::filesystem::path(directory) / file);
        if (!texture) continue;
        if (const auto strip = parseStripName(file)) {
            tiledTexturePool_.insert_or_assign(strip->name, TiledTexture2D(texture, strip->columns, strip->rows));
        } else {
            texturePool_[stemOf(file)] = texture;
        }
    }
}

void ResourceUtil::setFileListPool(const std::string& directory, std::vector<std::string> fileNames) {
    fileListPool_[directory] = std::move(fileNames);
}

bool ResourceUtil::isAnimatedSprite(const std::string& name) const {
    const TiledTexture2D* strip = getTiledTexture(name);
    return strip && strip->hasTiles();
}

const TiledTexture2D* ResourceUtil::getTiledTexture(const std::string& name) const {
    const auto found = tiledTexturePool_.find(name);
    return found == tiledTexturePool_.end() ? nullptr : &found->second;
}

engine::Texture* ResourceUtil::getTexture(const std::string& name) const {
    const auto found = texturePool_.find(name);
    return found == texturePool_.end() ? nullptr : found->second.get();
}
