#pragma once

#include <vector>

#include "Classes/battle/Canvas.h"

namespace battle {

/// Stops the whole battle behind a veil, and offers to resume or to retreat.
class PauseMenu {
public:
    PauseMenu(Canvas canvas, ButtonSprite* btnResume, ButtonSprite* btnTettai)
        : canvas_(canvas), btnResume_(btnResume), btnTettai_(btnTettai) {}

    bool isOpen() const { return panel_ != nullptr; }
    void open();
    void close();

private:
    Canvas canvas_;
    ButtonSprite* btnResume_;
    ButtonSprite* btnTettai_;
    Rectangle* panel_ = nullptr;
    std::vector<engine::Ref<engine::Node>> pausedTargets_;
};

}  // namespace battle
