#pragma once

#include <string>

#include "Classes/toolkit/ScaleSprite.h"
#include "Classes/toolkit/Text.h"

struct BalloonStyle {
    const char* frame;
    int fontSize;
    int lineHeight;
    engine::Vec2 textOffset;    ///< of the text's centre from the balloon's
    engine::Vec2 markerOffset;  ///< of the marker's lower right corner from the balloon's
    float markerRest;           ///< between two of the marker's hops
};

/// A balloon that types its text out, and then shows the hopping marker that invites a tap.
class SpeechBalloon : public ScaleSprite {
public:
    explicit SpeechBalloon(const BalloonStyle& style);

    /// The text stays unseen until `messagePlay`.
    void setText(const std::string& text);
    void widenToText();
    /// Stretches the middle of the balloon to that width, with the text centred on it.
    void setWidth(float width);
    void messagePlay();
    /// Swells into view.
    void pop();

    /// Keeps the marker from ever showing, for a line that goes by without a tap.
    void withholdMarker() { markerWithheld_ = true; }
    bool awaitsTap() const { return isVisible() && kaiwaMarker->isVisible(); }

private:
    void placeMarker();

    BalloonStyle style_;
    engine::Ref<Text> kaiwaText;
    engine::Ref<ExSprite> kaiwaMarker;
    bool markerWithheld_ = false;
};
