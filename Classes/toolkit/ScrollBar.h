#pragma once

#include "engine/scene/Sprite.h"

namespace engine {
class ScrollView;
}

/// Shows which part of a scroll view's content is in view, and fades a while after the last scroll.
class ScrollBar : public engine::ColorLayer {
public:
    /// Where the bar runs: inside or outside the view's right edge, or inside its bottom edge.
    enum class Mode { Inside = 1, Outside, Horizontal };

    /// The view must have a parent, to which the bar adds itself.
    static engine::Ref<ScrollBar> creatScrollbar(engine::ScrollView* view, Mode mode = Mode::Inside);

    ScrollBar(engine::ScrollView* view, Mode mode);

    /// Call it whenever the view scrolls.
    void setBarRefresh(engine::ScrollView* view);

    void setCanFadeBar(bool canFade) { canFadeBar = canFade; }
    /// Applies from the next refresh on.
    void setFadeDelayTime(float seconds) { fadeDelayTime = seconds; }

private:
    bool isHorizontal() const { return mode == Mode::Horizontal; }
    float lengthOf(engine::Size size) const { return isHorizontal() ? size.width : size.height; }
    void setBarScale();
    void setBarPosition(float offset);
    void fadeIn();
    void fadeOut();
    void fadeBar(bool faded, engine::ActionPtr fade);

    Mode mode;
    float viewLength;
    float contentLength = 0;
    float barLength = 0;
    float fadeDelayTime = 1;
    bool canFadeBar = true;
    bool faded_ = false;
    engine::Ref<engine::NineSlice> bar;
};
