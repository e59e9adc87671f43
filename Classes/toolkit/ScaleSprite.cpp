/*
 * Builds a stretchable picture by name: a frame already loaded from a sheet comes first, and the
 * image file is shown only when there is none.
 */
#include "Classes/toolkit/ScaleSprite.h"

#include "engine/Director.h"

ScaleSprite::ScaleSprite() {
    setAnchorPoint({0, 0});
    setType("ScaleSprite");
}

ScaleSprite::ScaleSprite(const std::string& name) : ScaleSprite() {
    if (const engine::SpriteFrame* frame = engine::director().frames().find(name)) {
        setSpriteFrame(*frame);
    } else {
        showFile(name);
    }
}

ScaleSprite::ScaleSprite(const std::string& fileName, FromFile) : ScaleSprite() {
    showFile(fileName);
}
