#pragma once

#include <string>
#include <utility>

#include "engine/render/Texture.h"

/// A tile strip: a picture that holds a grid of poses. It is either a frame of a sheet or a texture of its own.
class TiledTexture2D {
public:
    TiledTexture2D(std::string fileName, int col, int row) : fileName_(std::move(fileName)), col_(col), row_(row) {}
    TiledTexture2D(engine::Texture* texture, int col, int row) : texture_(texture), col_(col), row_(row) {}

    /// The frame's name without ".png".
    const std::string& getFileName() const { return fileName_; }
    engine::Texture* getTexture() const { return texture_; }
    int getCol() const { return col_; }
    int getRow() const { return row_; }
    bool hasTiles() const { return col_ > 0 && row_ > 0; }

private:
    std::string fileName_;
    engine::Ref<engine::Texture> texture_;
    int col_;
    int row_;
};
