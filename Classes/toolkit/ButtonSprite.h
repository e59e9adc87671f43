#pragma once

#include <string>
#include <vector>

#include "Classes/toolkit/ExSprite.h"

/// A tappable picture, told from the others by its tag. It takes no touch by itself: see `ButtonRouter`.
class ButtonSprite : public ExSprite {
public:
    static constexpr char nodeType[] = "ButtonSprite";

    /// A mere carrier of a tag, for replaying a click.
    ButtonSprite() = default;
    explicit ButtonSprite(std::string frame, std::string disabledFrame = {});
    explicit ButtonSprite(engine::Texture* texture);

    /// Also changes the look, if the button has a disabled frame.
    void setEnabled(bool on);
    bool getEnabled() const { return enabled; }

    void registerTouchArea() { touch = true; }
    void unregisterTouchArea() { touch = false; }
    bool getTouch() const { return touch; }

    /// The hit rectangle, in whole points. It ignores scale and anchor, and follows only a parent that is a plain
    /// `ExSprite` panel.
    engine::Rect getRect() const;
    bool isTouchPoint(engine::Vec2 point) const { return getRect().contains(point); }

private:
    std::string frameName;
    std::string disabledFrameName;
    bool enabled = true;
    bool touch = false;
};

/// The buttons among a panel's own children.
std::vector<ButtonSprite*> buttonsOf(const engine::Node& panel);

/// Registers or unregisters the touch areas of all `buttonsOf` a panel.
void setButtonsTouchable(const engine::Node& panel, bool touchable);
