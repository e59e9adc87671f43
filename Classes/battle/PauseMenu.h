#pragma once

#include <vector>

#include "Classes/battle/Canvas.h"

namespace battle {

/// Stops the whole battle behind a veil, and offers to resume or to retreat.
class PauseMenu {
public:
    explicit PauseMenu(Canvas canvas) : canvas_(canvas) {}

    bool isOpen() const { return panel_ != nullptr; }
    void pauseGame(ButtonSprite* btnResume, ButtonSprite* btnTettai);
    void resumeGame();

private:
    Canvas canvas_;
    Rectangle* panel_ = nullptr;
    std::vector<engine::Ref<engine::Node>> pausedTargets_;
};

}  // namespace battle
