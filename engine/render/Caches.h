#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/files/TextureArchive.h"
#include "engine/render/Texture.h"

namespace engine {

/// A named part of a texture.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    /// In points, from the texture's top left.
    Rect rect;
    /// Pixel art is stored smaller than it is shown.
    float pointsPerTexel = 1;

    /// All of a texture, which may be null.
    static SpriteFrame whole(Texture* texture, std::string name = {});

    /// A rectangle in points as fractions of the texture's size.
    Rect toUv(const Rect& points) const;
};

/// The textures that came from files, by name.
class TextureCache {
public:
    void setArchiveKey(const TextureKey& key) {
        key_ = key;
        unreadable_.clear();
    }

    /// The texture of a PNG file or an encrypted ".pvr.ccz" archive; null, with a log line, when it can't be had.
    /// A file that is there but can't be read is logged once, and not read again. An archive is checked at once but
    /// inflated only when it is first drawn.
    Texture* load(const std::string& file);

    /// Drops the textures that nothing else holds.
    void removeUnused();

private:
    TextureKey key_{};
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_set<std::string> unreadable_;
};

/// The frames of the loaded sheets, by name. Frames and loose image files are separate name spaces.
class FrameCache {
public:
    explicit FrameCache(TextureCache& textures) : textures_(textures) {}

    /// Adds the frames that a property list cuts from an archive, and returns their names. A frame may name
    /// another archive in the same folder, a page of the sheet, as its "texture". A sheet or a page that can't be
    /// read is logged and gives none.
    std::vector<std::string> addSheet(const std::string& propertyList, const std::string& archive);

    /// Null when no sheet has the frame.
    const SpriteFrame* find(const std::string& name) const;

    void clear() { frames_.clear(); }

private:
    TextureCache& textures_;
    std::unordered_map<std::string, SpriteFrame> frames_;
};

}  // namespace engine
