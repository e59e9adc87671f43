#pragma once

#include <functional>

#include "Classes/home/story/EventStage.h"
#include "Classes/home/story/SpeechBalloon.h"
#include "Classes/home/story/script/ScriptLine.h"

/// Shows an event's lines one at a time: speech in a balloon over the speaker, a notice on a band across the screen.
class Dialogue : public HomePart {
public:
    Dialogue(MenuScene& scene, EventStage& stage) : HomePart(scene), stage_(stage) {}

    /// Shows the current line in place of the last.
    void showEventKaiwa();
    /// Shows the next line, without its choreography.
    void showNext();

    bool lineAwaitsTap() const { return balloon && balloon->awaitsTap(); }
    /// The figure whose line is in the balloon on screen, and the screen point that the balloon's tail ends at. Null
    /// while no one's line is shown.
    struct Pointer {
        const engine::Node* speaker = nullptr;
        engine::Vec2 tip;
        TailStrips tail{};  ///< what the tail covers on the screen
    };
    Pointer pointer() const;
    bool noticeAwaitsTap() const { return noticeReady_; }
    /// Fades the notice out, and then calls.
    void closeNotice(std::function<void()> onClosed);

    // For the choreography. Each does nothing while there is no balloon.

    void hideBalloon();
    /// Brings a hidden balloon back, and types its line.
    void popBalloon();
    void withholdMarker();
    void removeBalloon();

    Script kaiwaLines;
    std::size_t kaiwaIndex = 0;

private:
    void showSpeech(const Speech& speech);
    /// Over the speaker, clear of everyone's faces. A line of no one's stays where it is.
    void placeBalloon();
    Actor speakerOf(SpeakerCode speaker) const;
    void showNotice(const std::string& text);
    /// The height of the middle of a notice's band: as near the screen's as it can be and cross no one's head.
    float bandMiddle() const;

    EventStage& stage_;
    engine::Ref<SpeechBalloon> balloon;
    ExSprite* balloonTail_ = nullptr;
    SpeakerCode speaker_ = SpeakerCode::None;
    SpeakerCode balloonMode = SpeakerCode::None;  ///< who spoke last
    Rectangle* narrationBand = nullptr;
    Text* narrationText = nullptr;
    bool noticeReady_ = false;
};
