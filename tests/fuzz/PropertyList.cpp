// A property list, read as values of any kind, and as a sheet of frames cut from a texture archive.

#include "engine/files/PropertyList.h"

#include "BuildSettings.h"
#include "engine/Director.h"
#include "engine/files/TextureArchive.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

void visit(const engine::PropertyValue& value) {
    value.asFloat();
    value.asString();
    for (const auto& member : value.asDictionary()) visit(member.second);
}

/// Keeps the archive that it read, and forgets the frames of each sheet before the next.
engine::Director& director() {
    static engine::Director director;
    return director;
}

}  // namespace

void prepare() {
    // As large as the game's sheets.
    const engine::Image blank{640, 400, std::vector<std::uint8_t>(std::size_t{640} * 400 * 4, 128)};
    fuzzing::place("sheet.pvr.ccz", engine::encodeTextureArchive(blank, settings::textureKey));
    director().textures().setArchiveKey(settings::textureKey);
}

void fuzz(std::string_view input) {
    if (const std::optional<engine::PropertyValue> root = engine::parsePropertyList(input, "fuzzed")) visit(*root);

    engine::FrameCache& frames = director().frames();
    frames.clear();
    fuzzing::place("sheet.plist", input);
    for (const std::string& name : frames.addSheet("sheet.plist", "sheet.pvr.ccz")) {
        const engine::SpriteFrame* frame = frames.find(name);
        fuzzing::check(frame && frame->texture, "a frame that was added is not found whole");
        frame->toUv(frame->rect);
    }
}
