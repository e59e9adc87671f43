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
      mode_(mode),
      viewLength_(lengthOf(view->getContentSize())),
      bar_(engine::make<engine::NineSlice>()) {
    bar_->showFile("barV.png");
    bar_->setTextureRect({0, 0, thickness, shortestBar});
    bar_->setCapInsets({1, 4, 8, 12});
    bar_->setAnchorPoint({0, 0});
    Node::addChild(bar_);

    Node::setPosition(view->getPosition());
    if (!isHorizontal()) {
        setPositionX(getPositionX() + view->getContentSize().width - (mode == Mode::Inside ? thickness : 0));
    }
    setTag(scrollBarTag);
    view->getParent()->addChild(this, inFrontOfTheList);
    setBarRefresh(view);
}

void ScrollBar::setBarRefresh(engine::ScrollView* view) {
    if (faded_) fadeIn();
    unscheduleAll();
    scheduleOnce(fadeDelayTime_, [this] { fadeOut(); });

    contentLength_ = lengthOf(view->getScrolledSize());
    setVisible(contentLength_ > viewLength_);
    if (!isVisible()) return;
    setBarScale();
    setBarPosition(isHorizontal() ? view->getContentOffset().x : view->getContentOffset().y);
}

void ScrollBar::setBarScale() {
    barLength_ = viewLength_ / contentLength_ * viewLength_;
    if (barLength_ < shortestBar) return;
    bar_->setContentSize(isHorizontal() ? engine::Size{barLength_, thickness} : engine::Size{thickness, barLength_});
}

void ScrollBar::setBarPosition(float offset) {
    const float position = -offset / contentLength_ * viewLength_;
    // While the list bounces past an end, the bar waits where it was.
    if (position < 0 || position > viewLength_ - barLength_ + 1) return;
    bar_->setPosition(isHorizontal() ? engine::Vec2{position, 0} : engine::Vec2{0, position});
}

void ScrollBar::fadeIn() {
    fadeBar(false, engine::act::fadeIn(0.2f));
}

void ScrollBar::fadeOut() {
    fadeBar(true, engine::act::fadeOut(0.5f));
}

void ScrollBar::fadeBar(bool faded, engine::ActionPtr fade) {
    if (!canFadeBar_) return;
    faded_ = faded;
    // A fade-out that is still running would outlast the fade-in, and hide the bar in the middle of a scroll.
    bar_->stopAllActions();
    bar_->runAction(std::move(fade));
}
