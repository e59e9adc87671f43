/*
 * Builds a sheet for tests out of nothing but frame names and rectangles: a plist that lists the
 * frames and one opaque white picture big enough to hold them, both written into the test's
 * temporary directory.
 */
#pragma once

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/base/Geometry.h"
#include "engine/files/TextureArchive.h"
#include "tests/support/TempDirectory.h"

struct BlankFrame {
    std::string name;  ///< without ".png"
    engine::Rect rect;
};

inline engine::Image blankImage(int width, int height) {
    // The cast comes first so that the product is worked out in size_t and not in int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
}

/// Writes NAME.plist and its archive, for a test that needs frames of known sizes rather than pictures.
inline void writeBlankSheet(const TempDirectory& directory, const std::string& name,
                            const std::vector<BlankFrame>& frames) {
    const auto number = [](const std::string& key, float value) {
        return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    };
    std::string list = "<plist><dict><key>frames</key><dict>";
    engine::Size size{1, 1};
    for (const auto& [frame, rect] : frames) {
        list += "<key>" + frame + ".png</key><dict>" + number("x", rect.x) + number("y", rect.y) +
                number("width", rect.width) + number("height", rect.height) + "</dict>";
        // Grows to the farthest right and top edges. Frames {0, 0, 24, 9} and {0, 10, 40, 10} give
        // 40 by 20, and so a picture of 41 by 21; an empty list gives 2 by 2.
        size = {std::max(size.width, rect.maxX()), std::max(size.height, rect.maxY())};
    }
    directory.write(name + ".plist", list + "</dict></dict></plist>");
    const engine::Image image = blankImage(static_cast<int>(size.width) + 1, static_cast<int>(size.height) + 1);
    directory.write(name + ".pvr.ccz", engine::encodeTextureArchive(image, settings::textureKey));
}
