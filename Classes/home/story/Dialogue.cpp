#include "Classes/home/story/Dialogue.h"

#include <algorithm>
#include <utility>

#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Vec2;

namespace {

constexpr BalloonStyle speechStyle{.frame = "hukidashiB.png",
                                   .fontSize = 27,
                                   .lineHeight = 40,
                                   .textOffset = {-6, 25},
                                   .markerOffset = {-32, 69},
                                   .markerRest = 1};

constexpr float edgeMargin = 4;
/// From a speaker to a balloon that keeps to their left, and how far its tail moves back towards them.
constexpr Vec2 leftOfHead{-105, 90};
constexpr float leaningTailShift = 102;

constexpr float bandHeight = 90;
constexpr std::uint8_t bandOpacity = 178;
constexpr float bandOpeningSeconds = 1;

/// Where a figure stands, raised by as much as it is taller than a hero, so that a balloon clears a giant's face.
Vec2 balloonBase(const Actor& speaker) {
    constexpr float heroHeight = 42;
    return speaker.position() + Vec2{0, std::max(0.f, speaker->getHeight() - heroHeight) * speaker->getScaleY()};
}

}  // namespace

void Dialogue::showEventKaiwa() {
    removeBalloon();
    const Speech speech = speechOf(kaiwaLines.at(kaiwaIndex));
    if (speech.speaker == SpeakerCode::Narration) {
        showNotice(speech.text);
    } else {
        showSpeech(speech);
    }
    balloonMode = speech.speaker;
}

void Dialogue::showNext() {
    ++kaiwaIndex;
    showEventKaiwa();
}

void Dialogue::showSpeech(const Speech& speech) {
    balloon = engine::make<SpeechBalloon>(speechStyle);
    balloon->setText(speech.text);
    balloon->widenToText();
    placeBalloon(speech.speaker);
    stage_.addInFront(*balloon);

    const bool newSpeaker = speech.speaker != balloonMode;
    if (newSpeaker) balloon->pop();
    // By then the line's choreography may have hidden the balloon, to bring it back later.
    balloon->after(newSpeaker ? 0.12f : 0.01f, [shown = balloon.get()] {
        if (shown->isVisible()) shown->messagePlay();
    });
}

void Dialogue::placeBalloon(SpeakerCode speaker) {
    const Vec2 point = pointOver(speaker);
    const float halfWidth = balloon->getWidth() / 2;
    balloon->setAnchorPoint(anchor::bottomCentre);
    balloon->setPosition(std::clamp(point.x, halfWidth + edgeMargin, screenWidth - halfWidth - edgeMargin), point.y);

    // Where the screen's edge has pushed the balloon aside, its tail stays with the speaker.
    const bool leansLeft = speaker == SpeakerCode::Entrant || speaker == SpeakerCode::GuestLeft;
    const float tailShift = (leansLeft ? leaningTailShift : 0.f) + point.x - balloon->getX();
    addSprite(*balloon, "hukidashiB2", {halfWidth - 30 + tailShift, 0});
}

Vec2 Dialogue::pointOver(SpeakerCode speaker) const {
    using enum SpeakerCode;
    constexpr Vec2 overhead{0, 85};
    const Cast& cast = stage_.cast;
    if (speaker >= Party0 && speaker <= Party6) {
        return cast.eventParty.at(toInt(speaker) - toInt(Party0)).position() + overhead;
    }
    switch (speaker) {
        case Ryoshu: return balloonBase(cast.eventLord) + overhead;
        case Maiden: return cast.eventMaiden.position() + overhead;
        case Entrant: return cast.eventEntrant.position() + leftOfHead;
        case Guest: return balloonBase(cast.eventGuest) + Vec2{0, 90};
        case GuestLeft: return balloonBase(cast.eventGuest) + leftOfHead;
        case Otomo99: return cast.eventCat.position() + Vec2{-20, 90};
        case RyoshuRight: return balloonBase(cast.eventLord) + Vec2{80, 85};
        case Party9: return cast.eventParty.at(9).position() + overhead;
        default: return {};
    }
}

void Dialogue::showNotice(const std::string& text) {
    narrationBand = resourceUtil.getRectangle(0, screenCentre.y, screenWidth, bandHeight);
    narrationBand->setAnchorPoint(anchor::middleLeft);
    narrationBand->setOpacity(0);
    narrationBand->setScaleY(0);
    narrationBand->runAction(spawn(fadeTo(bandOpeningSeconds, bandOpacity), scaleTo(bandOpeningSeconds, 1)));
    stage_.addInFront(*narrationBand);

    narrationText = resourceUtil.getText(screenCentre.x, screenCentre.y, 40, text, false, FontType::RoundedMplus);
    narrationText->setAnchorPoint(anchor::centre);
    narrationText->setOpacity(0);
    narrationText->runAction(fadeIn(bandOpeningSeconds));
    stage_.addInFront(*narrationText);

    after(0.2f, [this] { resourceUtil.playSound(scene_.audio.soundBtnEvent); });
    after(bandOpeningSeconds, [this] { noticeReady_ = true; });
}

void Dialogue::closeNotice(std::function<void()> onClosed) {
    noticeReady_ = false;
    std::exchange(narrationBand, nullptr)->runAction(sequence(fadeOut(0.3f), removeSelf()));
    std::exchange(narrationText, nullptr)->runAction(sequence(fadeOut(0.3f), removeSelf()));
    after(0.5f, std::move(onClosed));
}

void Dialogue::hideBalloon() {
    if (balloon) balloon->setVisible(false);
}

void Dialogue::shiftBalloon(Vec2 offset) {
    if (balloon) balloon->setPosition(balloon->getPosition() + offset);
}

void Dialogue::popBalloon() {
    if (!balloon) return;
    balloon->pop();
    balloon->messagePlay();
}

void Dialogue::withholdMarker() {
    if (balloon) balloon->withholdMarker();
}

void Dialogue::removeBalloon() {
    if (balloon) std::exchange(balloon, nullptr)->removeFromParent();
}
