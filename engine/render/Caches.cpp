/*
 * Loads textures and cuts sheets into named frames, keeping both for later requests.
 * `FrameCache::addSheet` gets its pages from `TextureCache::load` and measures each entry against
 * its page before storing it. Frames are kept in points, and `toUv` turns them back into shares of
 * the texture. Archives get just an opening check when loaded, and their pixels are decoded on
 * demand.
 */
#include "engine/render/Caches.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

/// Nothing when the entry does not lie within the texture.
std::optional<SpriteFrame> readFrame(const std::string& name, const PropertyValue& entry, Texture& texture) {
    // A missing x or y becomes -1, which lies outside the texture and so refuses the entry.
    const Rect texels{entry["x"].asFloat(-1), entry["y"].asFloat(-1), entry["width"].asFloat(),
                      entry["height"].asFloat()};
    const float scale = entry["scale"].asFloat(1);
    const Rect all{0, 0, texture.size().width, texture.size().height};
    constexpr float largestScale = 64;
    // The scale test is written as a negated range so that a value that is not a number fails it
    // as well.
    if (texels.empty() || !all.contains({texels.x, texels.y}) || !all.contains({texels.maxX(), texels.maxY()}) ||
        !(scale > 0 && scale <= largestScale)) {
        return std::nullopt;
    }
    Rect points{texels.x * scale, texels.y * scale, texels.width * scale, texels.height * scale};
    // The optional point size can trim a frame but not enlarge it. 21 texels at scale 2 are 42
    // points, and a `pointWidth` of 41 cuts off the last one.
    points = points.intersection(
        {points.x, points.y, entry["pointWidth"].asFloat(points.width), entry["pointHeight"].asFloat(points.height)});
    return SpriteFrame{name, &texture, points, scale};
}

}  // namespace

SpriteFrame SpriteFrame::whole(Texture* texture, std::string name) {
    const Size size = texture ? texture->size() : Size{};
    return {std::move(name), texture, {0, 0, size.width, size.height}};
}

Rect SpriteFrame::toUv(const Rect& points) const {
    if (!texture) return {};
    // The whole texture's width in points: 512 texels at 2 points each are 1024, so a frame at x
    // 256 starts at 0.25.
    const float width = texture->size().width * pointsPerTexel;
    const float height = texture->size().height * pointsPerTexel;
    return {points.x / width, points.y / height, points.width / width, points.height / height};
}

// The result is null on failure. A damaged file is remembered in `unreadable_` and not decoded
// again, whereas a missing one is looked for at each call and may turn up later.
Texture* TextureCache::load(const std::string& file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) return cached->second;
    if (unreadable_.contains(file)) return nullptr;

    const std::optional<std::string> bytes = files::read(file);
    if (!bytes) {
        reportMissing(file);
        return nullptr;
    }
    const auto damaged = [this, &file] {
        log("cannot read the image %s: it is damaged, or was made with another key", file.c_str());
        unreadable_.insert(file);
        return nullptr;
    };
    if (!file.ends_with(".pvr.ccz")) {
        std::optional<Image> image = decodePng(*bytes);
        if (!image) return damaged();
        return textures_[file] = make<Texture>(std::move(*image));
    }
    // An archive is checked now but inflated only when it is first drawn, which most of a sheet's pages never are.
    // It is read again then, so that a page that is never drawn holds nothing.
    const std::optional<SealedImage> sealed = openTextureArchive(*bytes, key_);
    if (!sealed) return damaged();
    // The file name and key are captured by value, because the function runs after `load` has
    // returned. If the second read fails, it is logged and an empty image stands in.
    return textures_[file] = make<Texture>(sealed->width, sealed->height, [file, key = key_](Renderer&) {
               const std::optional<std::string> again = files::read(file);
               std::optional<Image> image = again ? decodeTextureArchive(*again, key) : std::nullopt;
               if (!image) log("cannot read the image %s again", file.c_str());
               return image ? std::move(*image) : Image{};
           });
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference, so nobody else holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->useCount() == 1; });
}

std::vector<std::string> FrameCache::addSheet(const std::string& propertyList, const std::string& archive) {
    const std::optional<PropertyValue> sheet = readPropertyList(propertyList);
    if (!sheet) return {};
    const PropertyValue& entries = (*sheet)["frames"];
    if (!entries.isDictionary()) {
        log("the sheet %s lists no frames", propertyList.c_str());
        return {};
    }
    // A large sheet is cut into pages, each an archive of its own beside the first. A frame names its page.
    std::unordered_map<std::string, Texture*> pages;
    const auto page = [&](const std::string& name) {
        // The new entry starts as null and stays so if loading fails, so a bad page is tried once
        // per sheet and not once per frame.
        const auto [known, fresh] = pages.try_emplace(name);
        if (!fresh) return known->second;
        std::filesystem::path file(archive);
        // Just the last part of the page's name is used: "x/b.pvr.ccz" beside "art/a.pvr.ccz"
        // gives "art/b.pvr.ccz". An empty name means the archive itself.
        if (!name.empty()) file.replace_filename(std::filesystem::path(name).filename());
        return known->second = textures_.load(file);
    };

    std::vector<std::string> names;
    for (const auto& [name, entry] : entries.asDictionary()) {
        Texture* texture = page(entry["texture"].asString());
        if (!texture) continue;
        if (std::optional<SpriteFrame> frame = readFrame(name, entry, *texture)) {
            // A name that another sheet already brought now stands for this frame.
            frames_[name] = std::move(*frame);
            names.push_back(name);
        } else {
            log("the frame %s of %s lies outside its texture", name.c_str(), propertyList.c_str());
        }
    }
    return names;
}

const SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    // Points at the cache's own entry, so a later sheet with the same name changes what the caller
    // sees.
    return found == frames_.end() ? nullptr : &found->second;
}

}  // namespace engine
