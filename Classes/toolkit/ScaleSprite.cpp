#include "Classes/toolkit/ScaleSprite.h"

#include "engine/Director.h"

ScaleSprite::ScaleSprite(const std::string& name) {
    if (const engine::SpriteFrame* frame = engine::director().frames().find(name)) {
        setSpriteFrame(*frame);
    } else {
        showFile(name);
    }
    setAnchorPoint({0, 0});
}

ScaleSprite::ScaleSprite(const std::string& fileName, FromFile) {
    showFile(fileName);
    setAnchorPoint({0, 0});
}
