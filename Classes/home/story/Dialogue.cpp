#include "Classes/home/story/Dialogue.h"

#include <algorithm>
#include <utility>

#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "engine/actions/Actions.h"

using namespace engine::act;

namespace {

constexpr BalloonStyle speechStyle{.frame = "hukidashiB.png",
                                   .fontSize = 27,
                                   .lineHeight = 40,
                                   .textOffset = {-6, 25},
                                   .markerOffset = {-32, 69},
                                   .markerRest = 1};

constexpr float edgeMargin = 4;
/// How far right of the speaker's head a balloon would rather have its middle: most keep to the speaker's left a
/// little, and those who come in from the left speak from further left still.
constexpr float usualLean = -40;
constexpr float leftwardLean = -150;

constexpr float bandHeight = 90;
constexpr float bandOpeningSeconds = 1;
/// How far the band may move from the middle of the screen, a step at a time, to cross no one's head.
constexpr float bandStep = 10;
constexpr float bandReach = 250;
/// Where a figure's chin is, as a share of its frame's height: the band may cross it lower down.
constexpr float chin = 0.35f;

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
    stage_.addInFront(*balloon);
    balloonTail_ = addSprite(*balloon, "hukidashiB2", {});
    speaker_ = speech.speaker;
    placeBalloon();

    const bool newSpeaker = speech.speaker != balloonMode;
    if (newSpeaker) balloon->pop();
    // By then the line's choreography may have hidden the balloon, to bring it back later.
    balloon->after(newSpeaker ? 0.12f : 0.01f, [shown = balloon.get()] {
        if (shown->isVisible()) shown->messagePlay();
    });
}

void Dialogue::placeBalloon() {
    const Actor speaker = speakerOf(speaker_);
    if (!speaker) return;
    const engine::Rect frame = speaker->worldBounds();
    const bool leansLeft = speaker_ == SpeakerCode::Entrant || speaker_ == SpeakerCode::GuestLeft;
    const BalloonShape shape{.size = balloon->getContentSize(), .lean = leansLeft ? leftwardLean : usualLean};
    const std::vector<Obstacle> obstacles = stage_.obstacles();
    const engine::Rect room{edgeMargin, edgeMargin, screenWidth - 2 * edgeMargin, screenHeight - 2 * edgeMargin};
    const BalloonPlace place = ::placeBalloon(shape, headIn(frame), obstacles, room);

    balloon->setAnchorPoint(anchor::bottomCentre);
    balloon->setPosition(balloon->getParent()->worldTransform().inverse().apply(place.foot));
    // Drawn down from the body, so that a balloon set higher than the speaker's head still reaches it.
    balloonTail_->setAnchorPoint(anchor::topLeft);
    balloonTail_->setPosition(place.tailX, shape.tailHeight);
    balloonTail_->setFlippedX(place.tailMirrored);
    balloonTail_->setScaleY(place.tailStretch);
}

Dialogue::Pointer Dialogue::pointer() const {
    const Actor speaker = speakerOf(speaker_);
    if (!balloon || !balloon->isVisible() || !speaker) return {};
    const BalloonShape shape{};
    const bool mirrored = balloonTail_->isFlippedX();
    return {speaker.operator->(), balloonTail_->worldTransform().apply(tailTipOf(shape, mirrored)),
            tailStrips(shape, balloonTail_->worldBounds(), mirrored)};
}

Actor Dialogue::speakerOf(SpeakerCode speaker) const {
    using enum SpeakerCode;
    const Cast& cast = stage_.cast;
    if (speaker >= Party0 && speaker <= Party6) return cast.eventParty.at(toInt(speaker) - toInt(Party0));
    switch (speaker) {
        case Ryoshu:
        case RyoshuRight: return cast.eventLord;
        case Maiden: return cast.eventMaiden;
        case Entrant: return cast.eventEntrant;
        case Guest:
        case GuestLeft: return cast.eventGuest;
        case Otomo99: return cast.eventCat;
        case Party9: return cast.eventParty.at(9);
        default: return {};
    }
}

float Dialogue::bandMiddle() const {
    std::vector<engine::Rect> heads;
    for (const engine::Node* figure : stage_.figuresInView()) {
        const engine::Rect frame = figure->worldBounds();
        heads.push_back({frame.x, frame.y + frame.height * chin, frame.width, frame.height * (1 - chin)});
    }
    const auto crossesAHead = [&](float middle) {
        const engine::Rect band{0, middle - bandHeight / 2, screenWidth, bandHeight};
        return std::ranges::any_of(heads, [&](const engine::Rect& head) { return !band.intersection(head).empty(); });
    };
    for (float shift = 0; shift <= bandReach; shift += bandStep) {
        for (const float middle : {screenCentre.y + shift, screenCentre.y - shift}) {
            if (!crossesAHead(middle)) return middle;
        }
    }
    return screenCentre.y;
}

void Dialogue::showNotice(const std::string& text) {
    const float middle = bandMiddle();
    narrationBand = resourceUtil.getRectangle(0, middle, screenWidth, bandHeight);
    narrationBand->setAnchorPoint(anchor::middleLeft);
    narrationBand->setOpacity(0);
    narrationBand->setScaleY(0);
    // Nothing behind it shows through its letters.
    narrationBand->runAction(spawn(fadeIn(bandOpeningSeconds), scaleTo(bandOpeningSeconds, 1)));
    stage_.addInFront(*narrationBand);

    narrationText = resourceUtil.getText(screenCentre.x, middle, 40, text, false, FontType::RoundedMplus);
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

void Dialogue::popBalloon() {
    if (!balloon) return;
    // The speaker, and those around, may have moved since the line was put up.
    placeBalloon();
    balloon->pop();
    balloon->messagePlay();
}

void Dialogue::withholdMarker() {
    if (balloon) balloon->withholdMarker();
}

void Dialogue::removeBalloon() {
    if (balloon) std::exchange(balloon, nullptr)->removeFromParent();
}
