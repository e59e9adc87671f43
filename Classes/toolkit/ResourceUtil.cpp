/*
 * Makes a scene's nodes and holds them until the scene is torn down. The factories pass each node
 * they return through `keep`, which stores a reference in `nodes_` and gives back a plain pointer,
 * so callers release nothing. Buttons also go into `buttonList`, whose bare pointers rely on
 * `nodes_`. `resetAllTexture` undoes this, and pointers handed out before it must then be dropped.
 */
#include "Classes/toolkit/ResourceUtil.h"

#include <utility>

#include "Classes/common/Screen.h"
#include "Classes/data/BaseData.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/particles/ParticleSystem.h"

using engine::make;

namespace {

std::string png(const std::string& name) {
    return name + ".png";
}

engine::Ref<AnimatedSprite> cutUp(const TiledTexture2D& strip) {
    if (strip.getTexture()) return make<AnimatedSprite>(strip.getTexture(), strip.getCol(), strip.getRow());
    // A strip from a sheet has no texture of its own, so a temporary sprite looks its frame up by
    // name.
    return make<AnimatedSprite>(ExSprite(png(strip.getFileName())).getSpriteFrame(), strip.getCol(), strip.getRow());
}

}  // namespace

template <class Kind>
Kind* ResourceUtil::keep(const engine::Ref<Kind>& node) {
    // Without this reference, a node fresh from `make` would vanish with the temporary that holds
    // it, and the returned pointer would dangle.
    nodes_.emplace_back(node);
    return node;
}

ExSprite* ResourceUtil::getSprite(const std::string& name) {
    return keep(make<ExSprite>(png(name)));
}

ExSprite* ResourceUtil::getSprite(const std::string& file, FromFile) {
    return keep(make<ExSprite>(png(file), fromFile));
}

ScaleSprite* ResourceUtil::getScaleSprite(const std::string& name) {
    return keep(make<ScaleSprite>(png(name)));
}

RenderSprite* ResourceUtil::getRenderSprite(const std::string& name) {
    // The source sprite is kept too, so each call adds two nodes.
    return keep(make<RenderSprite>(getSprite(name)));
}

ButtonSprite* ResourceUtil::getButtonSprite(const std::string& name) {
    // The temporary reference lasts to the end of this statement, by which time `keep` has taken
    // its own.
    setButtonList(make<ButtonSprite>(png(name)));
    return buttonList.back();
}

ButtonSprite* ResourceUtil::getButtonSprite(const std::string& name, const std::string& disabledName) {
    setButtonList(make<ButtonSprite>(png(name), png(disabledName)));
    return buttonList.back();
}

void ResourceUtil::setButtonList(ButtonSprite* button) {
    buttonList.push_back(keep<ButtonSprite>(button));
}

AnimatedSprite* ResourceUtil::getAnimatedSprite(const std::string& name) {
    if (!isAnimatedSprite(name)) {
        engine::reportMissing(name);
        return nullptr;
    }
    return keep(cutUp(*getTiledTexture(name)));
}

AnimatedSprite* ResourceUtil::getFigure(const std::string& name) {
    AnimatedSprite* figure = getAnimatedSprite(name);
    return figure ? figure : keep(make<AnimatedSprite>(engine::SpriteFrame{}, 1, 1));
}

Text* ResourceUtil::getText(float x, float y, int fontSize, const std::string& text, bool shadow, FontType fontType) {
    return keep(make<Text>(x, y, fontSize, text, shadow, fontType));
}

BitmapText* ResourceUtil::getBitmapText(float x, float y, const std::string& fontFile, const std::string& text) {
    return keep(make<BitmapText>(x, y, fontFile, text));
}

Rectangle* ResourceUtil::getRectangle(float x, float y, float width, float height) {
    // The casts cut towards zero: 10.9 becomes 10, and -0.5 becomes 0.
    return keep(
        make<Rectangle>(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)));
}

Rectangle* ResourceUtil::getScreenCover() {
    return getRectangle(0, 0, screenWidth, screenHeight);
}

engine::ParticleSystem* ResourceUtil::getParticle(const std::string& file) {
    const auto system = engine::ParticleSystem::fromPropertyList(file);
    // A system without emitters is not kept, so the local reference lets it go on return.
    return system->hasEmitters() ? keep(system) : nullptr;
}

engine::ParticleSystem* ResourceUtil::getParticle3D(const std::string& file, const std::string& material) {
    const auto system = engine::ParticleSystem::fromScript(file, material);
    return system->hasEmitters() ? keep(system) : nullptr;
}

void ResourceUtil::addParticlePaths() {
    for (const char* path : {"particle3D/materials", "particle3D/scripts", "particle3D/textures", "particle"}) {
        engine::files::addSearchPath(path);
    }
}

void ResourceUtil::resetAllTexture() {
    engine::Director& director = engine::director();
    // Goes first, because its bare pointers would outlive the nodes.
    buttonList.clear();
    // `nodes_` is emptied before the walk, so a node made during the teardown joins the new list
    // and does not disturb the loop.
    for (const engine::Ref<engine::Node>& node : std::exchange(nodes_, {})) {
        // The walked list drops its references after the loop; this one keeps alive a button whose
        // own callback led here.
        director.keepUntilFrameEnd(node);
        node->cleanup();
        node->removeAllChildren();
        node->removeFromParent();
    }
    // The tap that leaves the title is still sounding.
    if (BaseData::shared()->sceneId != SceneId::Title) unloadAudio();
    // Strips hold references to their textures, so they go before unused textures are removed.
    // Those in `texturePool` stay referenced.
    tiledTexturePool.clear();
    director.frames().clear();
    director.textures().removeUnused();
}
