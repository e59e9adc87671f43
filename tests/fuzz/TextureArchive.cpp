// A texture archive as it lies on the disk, and a small picture, taken from the input, packed and read back.

#include "engine/files/TextureArchive.h"

#include "BuildSettings.h"
#include "tests/fuzz/Fuzzing.h"

void fuzz(std::string_view input) {
    if (const std::optional<engine::Image> image = engine::decodeTextureArchive(input, settings::textureKey)) {
        fuzzing::check(image->rgba.size() == std::size_t{4} * image->width * image->height, "pixels and size differ");
    }

    // The tag shuts out anything that was not packed with the key, so what lies behind it is reached this way.
    constexpr int mostSide = 32;
    if (input.size() < 3) return;
    engine::Image picture{1 + static_cast<unsigned char>(input[0]) % mostSide,
                          1 + static_cast<unsigned char>(input[1]) % mostSide};
    picture.rgba.resize(std::size_t{4} * picture.width * picture.height);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
        picture.rgba[i] = static_cast<std::uint8_t>(input[2 + i % (input.size() - 2)]);
    }
    const std::optional<engine::Image> back =
        engine::decodeTextureArchive(engine::encodeTextureArchive(picture, settings::textureKey), settings::textureKey);
    fuzzing::check(back && back->rgba == picture.rgba, "a packed picture does not come back unchanged");
}
