#pragma once

#include <vector>

#include "Classes/common/Animations.h"
#include "Classes/toolkit/ExSprite.h"

/// A figure that shows one tile of a strip at a time. Tiles are numbered row by row from the top left.
class AnimatedSprite : public ExSprite {
public:
    /// Cuts the picture into at least one column and one row, and shows tile 0 at scale 2.2.
    AnimatedSprite(const engine::SpriteFrame& strip, int col, int row);
    /// The same for a strip that is a texture of its own: its tiles are whole points, and it starts at (100, 300).
    AnimatedSprite(engine::Texture* texture, int col, int row);

    /// Stops all the sprite's actions first, so start moves and fades afterwards. Tiles that the strip lacks are
    /// skipped, and a sequence that plays once stays on its last.
    void animate(const AnimateData& data);
    /// Plays every tile in order, for ever.
    void animate(float delayMs);
    void animate(float delayMs, bool loop);

    /// Freezes on `tile`, if the strip has it. If `animate` came before, this stops all actions and timers of the
    /// sprite and of its children.
    void stopAnimation(int tile);

    int getTileCount() const { return col * row; }

private:
    bool hasTile(int tile) const { return tile >= 0 && tile < getTileCount(); }
    std::vector<int> allTiles() const;
    engine::Rect tileRect(int tile, float drop) const;
    void play(const std::vector<int>& tiles, float delayMs, bool loop, float drop);

    int col;
    int row;
    engine::Rect firstTile_;
    bool animated_ = false;
};
