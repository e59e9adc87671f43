#pragma once

#include <string>

#include "Classes/home/HomeAudio.h"
#include "Classes/home/story/Dialogue.h"
#include "Classes/home/story/EventStage.h"

/// Plays the scene's pending event, from the staging to the town's return or to the magic circle that leaves the scene.
class EventPlayer : public HomePart {
public:
    using HomePart::HomePart;

    void start();
    /// Moves on, if the line or the notice on screen is ready for it.
    void onTap();
    bool awaitsTap() const { return dialogue.noticeAwaitsTap() || dialogue.lineAwaitsTap(); }

    // What the choreography works with.

    using HomePart::after;

    /// Goes on to the next line of the script and carries it out, or ends the event.
    void showEventNext();

    /// A new member walks in.
    void showEventSutera(const std::string& name);
    /// The guest appears at `place`, and then the next line is shown.
    void showEventMajo(engine::Vec2 place);
    /// The guest vanishes. With `resume`, the next line is then shown.
    void showEventMajoTaijo(bool resume);

    /// Fades the music out, and after `silence` seconds fades `track` in.
    void changeMusic(const std::string& track, float silence, float fadeInSeconds = 0.2f);
    const HomeAudio& audio() const;

    EventStage stage{scene_};
    Dialogue dialogue{scene_, stage};
    Cast& cast = stage.cast;

private:
    EventId event() const;
    /// Takes up the event's script.
    void showEvent(EventId event);
    void leaveNotice();
    void carryOut(StageDirection direction);
    /// Runs the choreography of the current line.
    void showEventKodo();

    void bringGuest(engine::Vec2 place);
    void bringDarkLord(engine::Vec2 place);
    void bringCat(engine::Vec2 place);

    void openMagicCircle(StageDirection circle);
    void startDuel();
    void end();
    void bringTownMusicBack();
    void fadeMusicIn(const std::string& track, float seconds);
};
