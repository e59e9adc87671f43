#pragma once

#include <string>
#include <utility>

#include "engine/render/Texture.h"

/// A tile strip: a picture that holds a grid of poses. It is either a frame of a sheet or a texture of its own.
class TiledTexture2D {
public:
    TiledTexture2D(std::string fileName, int col, int row) : fileName(std::move(fileName)), col(col), row(row) {}
    TiledTexture2D(engine::Texture* texture, int col, int row) : texture(texture), col(col), row(row) {}

    /// The frame's name without ".png".
    const std::string& getFileName() const { return fileName; }
    engine::Texture* getTexture() const { return texture; }
    int getCol() const { return col; }
    int getRow() const { return row; }
    /// The counts come from a file, so they may be anything.
    bool hasTiles() const { return col > 0 && row > 0 && col <= mostTiles / row; }

private:
    static constexpr int mostTiles = 65536;

    std::string fileName;
    engine::Ref<engine::Texture> texture;
    int col;
    int row;
};
