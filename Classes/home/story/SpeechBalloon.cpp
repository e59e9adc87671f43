/*
 * Text and marker are children of a stretchable frame, and each line goes through the same round:
 * setText hides both, a width method may refit the frame, and messagePlay types the text and then
 * uncovers the marker. Since awaitsTap looks at the marker, a line counts as waiting only after
 * its typing is done.
 */
#include "Classes/home/story/SpeechBalloon.h"

#include "Classes/home/HomePart.h"
#include "Classes/toolkit/Typewriter.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Vec2;

namespace {

constexpr float widestPlainText = 350;
constexpr float textMargins = 55;

}  // namespace

SpeechBalloon::SpeechBalloon(const BalloonStyle& style)
    : ScaleSprite(style.frame),
      style_(style),
      kaiwaText(engine::make<Text>(0.f, 0.f, style.fontSize, "", false, FontType::RobotoSlab)),
      kaiwaMarker(engine::make<ExSprite>("kaiwa.png")) {
    kaiwaText->setAnchorPoint(anchor::centre);
    kaiwaText->setPosition(Vec2{getWidth() / 2, getHeight() / 2} + style.textOffset);
    kaiwaText->setColor(engine::black);
    addChild(kaiwaText, 1);

    placeMarker();
    kaiwaMarker->setVisible(false);
    kaiwaMarker->runAction(repeatForever(sequence(wait(style.markerRest), jumpBy(0.7f, {}, 5))));
    addChild(kaiwaMarker, 1);
}

void SpeechBalloon::setText(const std::string& text) {
    kaiwaText->setText(text, style_.lineHeight);
    kaiwaText->setVisible(false);
    kaiwaMarker->setVisible(false);
}

void SpeechBalloon::widenToText() {
    // Shorter text leaves the width alone, so a balloon widened earlier is not narrowed again.
    // Text 400 wide gives a balloon of 455, with the text centred at 225.5.
    if (kaiwaText->getWidth() <= widestPlainText) return;
    setContentSize({kaiwaText->getWidth() + textMargins, getHeight()});
    kaiwaText->setX(getWidth() / 2 - 2);
    placeMarker();
}

void SpeechBalloon::setWidth(float width) {
    setContentSize({width, getHeight()});
    kaiwaText->setX(getWidth() / 2 + style_.textOffset.x);
    placeMarker();
}

void SpeechBalloon::messagePlay() {
    kaiwaText->setVisible(true);
    // The flag is read when the typing ends, so withholdMarker still works on a line that is being
    // typed.
    typewrite(*kaiwaText, [this] { kaiwaMarker->setVisible(!markerWithheld_); });
}

void SpeechBalloon::pop() {
    setVisible(true);
    setScale(0.7f);
    runAction(eased(ease::out(3), scaleTo(0.03f, 1)));
}

void SpeechBalloon::placeMarker() {
    kaiwaMarker->setPosition(Vec2{getWidth() - kaiwaMarker->getWidth(), 0} + style_.markerOffset);
}
