/*
 * Sizes and places a bar by the share of a scroll view's content that is in view. The constructor
 * hangs it on the view's parent and does a first refresh. From then on `setBarRefresh` restarts
 * the fade timer, then works out the length and from it the position, in that order.
 */
#include "Classes/toolkit/ScrollBar.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr float thickness = 10;
constexpr float shortestBar = 20;
constexpr int inFrontOfTheList = 1000;
constexpr int scrollBarTag = 1000;

}  // namespace

engine::Ref<ScrollBar> ScrollBar::creatScrollbar(engine::ScrollView* view, Mode mode) {
    return engine::make<ScrollBar>(view, mode);
}

ScrollBar::ScrollBar(engine::ScrollView* view, Mode mode)
    : ColorLayer(engine::black, 0),
      mode(mode),
      viewLength(lengthOf(view->getContentSize())),
      bar(engine::make<engine::NineSlice>()) {
    bar->showFile("barV.png");
    bar->setTextureRect({0, 0, thickness, shortestBar});
    bar->setCapInsets({1, 4, 8, 12});
    bar->setAnchorPoint({0, 0});
    Node::addChild(bar);

    Node::setPosition(view->getPosition());
    if (!isHorizontal()) {
        // For a view at x = 20 that is 300 wide, the bar starts at 310 inside and at 320 outside.
        setPositionX(getPositionX() + view->getContentSize().width - (mode == Mode::Inside ? thickness : 0));
    }
    setTag(scrollBarTag);
    view->getParent()->addChild(this, inFrontOfTheList);
    setBarRefresh(view);
}

void ScrollBar::setBarRefresh(engine::ScrollView* view) {
    if (faded_) fadeIn();
    // Drops the timer of the previous scroll, so that the delay counts from the latest one.
    unscheduleAll();
    scheduleOnce(fadeDelayTime, [this] { fadeOut(); });

    contentLength = lengthOf(view->getScrolledSize());
    setVisible(contentLength > viewLength);
    // Past this point the content is longer than the view, so the divisions by `contentLength`
    // cannot meet zero.
    if (!isVisible()) return;
    setBarScale();
    setBarPosition(isHorizontal() ? view->getContentOffset().x : view->getContentOffset().y);
}

void ScrollBar::setBarScale() {
    // A view of 200 over content of 800 gives 200 / 800 * 200 = 50.
    barLength = viewLength / contentLength * viewLength;
    if (barLength < shortestBar) return;
    bar->setContentSize(isHorizontal() ? engine::Size{barLength, thickness} : engine::Size{thickness, barLength});
}

void ScrollBar::setBarPosition(float offset) {
    // With those lengths, an offset of -200 puts the bar at 50, and positions up to 200 - 50 + 1 =
    // 151 are accepted.
    const float position = -offset / contentLength * viewLength;
    // While the list bounces past an end, the bar waits where it was.
    if (position < 0 || position > viewLength - barLength + 1) return;
    bar->setPosition(isHorizontal() ? engine::Vec2{position, 0} : engine::Vec2{0, position});
}

void ScrollBar::fadeIn() {
    fadeBar(false, engine::act::fadeIn(0.2f));
}

void ScrollBar::fadeOut() {
    fadeBar(true, engine::act::fadeOut(0.5f));
}

void ScrollBar::fadeBar(bool faded, engine::ActionPtr fade) {
    if (!canFadeBar) return;
    faded_ = faded;
    // A fade-out that is still running would outlast the fade-in, and hide the bar in the middle of a scroll.
    bar->stopAllActions();
    bar->runAction(std::move(fade));
}
