/*
 * Pins down how a scroll bar mirrors its view: scrollTo moves the view's container and has the
 * layer refresh, after which the bar's size, place and opacity are read back.
 */
#include "Classes/toolkit/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

class ScrollBars : public ToolkitTest {
protected:
    ScrollBars() {
        view->setPosition(50, 0);
        view->setScrolledHeight(1000);
        layer = ScrollBar::creatScrollbar(view);
    }

    engine::Node& bar() const { return *layer->getChildren().front(); }
    void scrollTo(float offset) {
        view->getContainer().setPositionY(offset);
        layer->setBarRefresh(view);
    }

    engine::ScrollView* view = add<engine::ScrollView>(engine::Size{300, 400});
    ScrollBar* layer;
};

TEST_F(ScrollBars, ShowWhichPartIsInView) {
    EXPECT_EQ(bar().getContentSize(), (engine::Size{10, 160}));
    EXPECT_EQ(layer->getPositionX(), 340);
    // With 400 of 1000 points in view the bar is 160 high and travels 240, so -300 gives 120. An
    // offset of 30 leaves the bar where -300 put it, so the order counts.
    const std::pair<float, float> places[]{{-600, 240}, {-650, 240}, {0, 0}, {-300, 120}, {30, 120}};
    for (const auto& [offset, y] : places) {
        scrollTo(offset);
        EXPECT_NEAR(bar().getPositionY(), y, 0.01) << offset;
    }

    view->setScrolledHeight(100'000);
    scrollTo(0);
    EXPECT_EQ(bar().getContentSize().height, 160) << "too short a bar is not taken on";
    view->setScrolledHeight(0);
    scrollTo(0);
    EXPECT_FALSE(bar().isShown());
}

TEST_F(ScrollBars, FadeAfterTheLastScrollAndComeBackWithTheNext) {
    // The delay of 4 s counts only from the next scroll; the fade already pending still starts
    // within 1.1 s.
    layer->setFadeDelayTime(4);
    play(1.1f);
    EXPECT_LT(bar().getOpacity(), 255);
    scrollTo(-10);
    play(3.9f);
    EXPECT_EQ(bar().getOpacity(), 255);
    play(0.7f);
    EXPECT_EQ(bar().getOpacity(), 0);
}

}  // namespace
