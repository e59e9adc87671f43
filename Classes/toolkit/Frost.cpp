#include "Classes/toolkit/Frost.h"

#include <algorithm>

#include "Classes/common/Screen.h"
#include "engine/render/Caches.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace {

/// Each pixel of the picture stands for a square of this many points a side, which is larger than any letter's
/// stroke; the smooth filter then spreads it over the square.
constexpr int blockSide = 16;

/// The mean of each block of `blockSide` pixels a side.
engine::Image shrink(const engine::Image& image) {
    engine::Image small{(image.width + blockSide - 1) / blockSide, (image.height + blockSide - 1) / blockSide, {}};
    small.rgba.reserve(static_cast<std::size_t>(small.width) * small.height * 4);
    for (int row = 0; row < small.height; ++row) {
        for (int column = 0; column < small.width; ++column) {
            unsigned sum[4]{};
            unsigned count = 0;
            for (int y = row * blockSide; y < std::min(image.height, (row + 1) * blockSide); ++y) {
                for (int x = column * blockSide; x < std::min(image.width, (column + 1) * blockSide); ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += image.rgba[at + channel];
                    ++count;
                }
            }
            for (const unsigned channel : sum) small.rgba.push_back(static_cast<std::uint8_t>(channel / count));
        }
    }
    return small;
}

}  // namespace

engine::Ref<engine::Sprite> frostedPicture(std::function<void(engine::DrawList&)> record) {
    constexpr int width = static_cast<int>(screenWidth);
    constexpr int height = static_cast<int>(screenHeight);
    const auto paint = [record = std::move(record)](engine::Renderer& renderer) {
        engine::DrawList picture;
        record(picture);
        return shrink(renderer.drawToImage(picture, width, height));
    };
    const auto texture =
        engine::make<engine::Texture>((width + blockSide - 1) / blockSide, (height + blockSide - 1) / blockSide, paint);
    texture->setFilter(engine::Filter::Linear);
    auto sprite = engine::make<engine::Sprite>(engine::SpriteFrame::whole(texture, "frost"));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(blockSide);
    return sprite;
}
