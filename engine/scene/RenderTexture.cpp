/*
 * Builds up a picture as a draw list instead of pixels: each capture extends the list and gives
 * the sprite a texture that is painted from it, and saving draws the same list to an image for the
 * file. A missing sprite marks a picture without area, which capture ignores and saveToFile
 * reports as not written.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(width), height_(height), picture_(std::make_shared<DrawList>()) {
    if (width <= 0 || height <= 0) return;
    sprite_ = make<Sprite>();
    sprite_->setIndex(0);
    Node::addChild(sprite_);
}

void RenderTexture::capture(Node& node) {
    if (!sprite_) return;
    // Earlier textures share the old list, so a copy is extended and theirs stays unchanged.
    auto picture = std::make_shared<DrawList>(*picture_);
    picture->addTree(node, static_cast<float>(height_));
    picture_ = picture;

    const auto paint = [picture, width = width_, height = height_](Renderer& renderer) {
        return renderer.drawToImage(*picture, width, height);
    };
    const auto* source = dynamic_cast<const Sprite*>(&node);
    sprite_->setSpriteFrame(
        SpriteFrame::whole(make<Texture>(width_, height_, paint), source ? source->getSpriteFrame().name : ""));
}

void RenderTexture::saveToFile(const std::string& name, SaveCallback callback) {
    // Holding the scene keeps its address from being reused, so the later comparison can't mistake
    // a new scene for it.
    const Ref<Scene> asker = director().runningScene();
    director().runOnMainThread([self = Ref<RenderTexture>(this), asker, name, callback = std::move(callback)] {
        const std::filesystem::path path = files::writableDirectory() / name;
        const bool saved =
            self->sprite_ && files::writeAtomically(path, encodePng(director().renderer().drawToImage(
                                                              *self->picture_, self->width_, self->height_)));
        if (!saved) log("cannot write the picture %s", path.c_str());
        if (callback && asker.get() == director().runningScene()) callback(saved ? path.string() : "");
    });
}

}  // namespace engine
