/*
 * Shows one tile of a strip by moving the sprite's texture rectangle over it. The animate
 * overloads differ in their tiles, looping and vertical offset, and all end in play, which turns
 * tile numbers into rectangles for the engine's actions. animated_ links play to stopAnimation,
 * which clears actions only if an animation was started since the last stop.
 */
#include "Classes/toolkit/AnimatedSprite.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "engine/actions/Actions.h"

namespace {

constexpr float figureScale = 2.2f;
/// Stills and effects are cut a little low, which keeps the foot of the tile above out of them.
constexpr float seamGuard = 0.5f;

}  // namespace

AnimatedSprite::AnimatedSprite(const engine::SpriteFrame& strip, int col, int row)
    : col(col),
      row(row),
      firstTile_{strip.rect.x, strip.rect.y, strip.rect.width / static_cast<float>(col),
                 strip.rect.height / static_cast<float>(row)} {
    setSpriteFrame(strip);
    setTextureRect(firstTile_);
    setScale(figureScale);
}

AnimatedSprite::AnimatedSprite(engine::Texture* texture, int col, int row)
    : AnimatedSprite(engine::SpriteFrame::whole(texture), col, row) {
    // Drops the fractions: a texture 100 wide in 3 columns gives tiles of 33, so tile 2 starts at
    // 66 and not at 66.67.
    firstTile_ = {0, 0, std::trunc(firstTile_.width), std::trunc(firstTile_.height)};
    setTextureRect(firstTile_);
    Node::setPosition(100, 300);
}

void AnimatedSprite::animate(const AnimateData& data) {
    play(data.frames, static_cast<float>(data.delayMs), data.loop, 0);
}

void AnimatedSprite::animate(float delayMs) {
    play(allTiles(), delayMs, true, 0);
}

void AnimatedSprite::animate(float delayMs, bool loop) {
    play(allTiles(), delayMs, loop, seamGuard);
}

void AnimatedSprite::stopAnimation(int tile) {
    if (std::exchange(animated_, false)) cleanup();
    if (hasTile(tile)) setTextureRect(tileRect(tile, seamGuard));
}

std::vector<int> AnimatedSprite::allTiles() const {
    std::vector<int> tiles(static_cast<std::size_t>(getTileCount()));
    std::iota(tiles.begin(), tiles.end(), 0);
    return tiles;
}

// With 5 columns, tile 7 is at column 2, row 1. For tiles of 100 by 80 that is 200 across and 80
// down from the first, plus the drop.
engine::Rect AnimatedSprite::tileRect(int tile, float drop) const {
    const int across = tile % col;
    const int down = tile / col;
    engine::Rect rect = firstTile_;
    rect.x += static_cast<float>(across) * rect.width;
    rect.y += static_cast<float>(down) * rect.height + drop;
    return rect;
}

void AnimatedSprite::play(const std::vector<int>& tiles, float delayMs, bool loop, float drop) {
    std::vector<engine::Rect> rects;
    for (const int tile : tiles) {
        if (hasTile(tile)) rects.push_back(tileRect(tile, drop));
    }
    stopAllActions();
    animated_ = true;
    // Even with nothing to show, the old actions are gone and the next stopAnimation does its full
    // cleanup.
    if (rects.empty()) return;

    engine::ActionPtr pass = engine::act::animate(std::move(rects), delayMs / 1000);
    runAction(loop ? engine::act::repeatForever(std::move(pass)) : std::move(pass));
}
