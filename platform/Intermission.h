#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace platform {

/// What the desktop shows in place of a rewarded video. It covers the game and takes all its touches for five
/// seconds, unless the player gives up early with its button or the Escape key.
class Intermission : public engine::Node {
public:
    /// Puts one on the director's overlay. `onStart` comes with its first frame, `onEnd` once it is gone.
    static void show(std::function<void()> onStart, std::function<void(bool watched)> onEnd);
    static bool isShowing();

    Intermission(std::function<void()> onStart, std::function<void(bool watched)> onEnd);

    void update(float seconds) override;

private:
    void listen();
    void showProgress();
    void end(bool watched);

    std::function<void()> onStart_;
    std::function<void(bool)> onEnd_;
    float elapsed_ = 0;
    engine::Label* countdown_ = nullptr;
    engine::Node* gauge_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::TouchListener touches_{engine::overlayTouchPriority};
    engine::KeyboardListener keys_;
};

}  // namespace platform
