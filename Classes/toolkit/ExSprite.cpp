/*
 * Loads a sprite's picture from a sheet frame or a loose file, and switches its texture's filter.
 */
#include "Classes/toolkit/ExSprite.h"

ExSprite::ExSprite(const std::string& frameName) : ExSprite() {
    showFrame(frameName);
    setType(nodeType);
}

ExSprite::ExSprite(const std::string& fileName, FromFile) : ExSprite() {
    showFile(fileName);
    setType(nodeType);
}

void ExSprite::setAntiAlias(bool on) {
    // An empty sprite may have no texture.
    if (engine::Texture* texture = getTexture()) {
        texture->setFilter(on ? engine::Filter::Linear : engine::Filter::Nearest);
    }
}
