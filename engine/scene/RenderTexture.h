#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture drawn off screen, shown by a sprite that is its first child and is centred on its position.
class RenderTexture : public Node {
public:
    /// Gets the full path of the file, or an empty text when it could not be written.
    using SaveCallback = std::function<void(const std::string& path)>;

    /// A picture without area has no sprite.
    RenderTexture(int width, int height);

    Sprite* getSprite() const { return sprite_; }

    /// Draws a node as it is now on top of the picture. Later changes to the node do not reach the picture.
    void capture(Node& node);

    /// Writes the picture as a PNG file in the writable directory before the next frame, and then calls back, unless
    /// the scene has been replaced by then.
    void saveToFile(const std::string& name, SaveCallback callback);

private:
    int width_;
    int height_;
    std::shared_ptr<const DrawList> picture_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
