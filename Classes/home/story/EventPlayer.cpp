/*
 * Plays a story event as a chain of taps and timers. Once the stage, script and first line are up,
 * a tap closes a notice or leaves a finished line, and the line index kept in the dialogue moves
 * forward. A direction is then carried out or a line shown, and the choreography follows. The
 * chain stops when the script runs out and the town returns, or when a magic circle leads to a
 * duel or a new home scene.
 */
#include "Classes/home/story/EventPlayer.h"

#include "Classes/home/MenuScene.h"
#include "Classes/home/TabBar.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/story/script/Screenplay.h"
#include "Classes/toolkit/MusicFade.h"
#include "Classes/toolkit/Transitions.h"

using engine::Vec2;
using enum EventId;

namespace {

struct Newcomer {
    EventId event;
    const char* strip;
    bool opensEvent;  ///< walks in before the first line, rather than on a direction
};

constexpr Newcomer newcomers[] = {
    {Event1, "p3", false}, {Event2, "p4", false},  {Event3, "p5", false},  {Event4, "p6", true},
    {Event5, "p7", true},  {Event11, "p11", true}, {Event12, "p13", true},
};

template <class Row, std::size_t count>
const Row* rowFor(EventId event, const Row (&table)[count]) {
    for (const Row& row : table) {
        if (row.event == event) return &row;
    }
    return nullptr;
}

Vec2 guestsPlace(EventId event) {
    switch (event) {
        case Event3: return {220, 94};
        case Event8: return {490, 72};
        case Event9: return {200, 70};
        case Event11: return {655, 24};
        case Event12: return {395, 80};
        default: return {448, 200};
    }
}

// Covers the newcomer's walk, whose 0.5 and 0.8 seconds add up to 1.3. Change them together, or
// the figure turns round while still moving.
constexpr float walkInSeconds = 1.3f;
constexpr std::size_t lineAfterDarkLordsExit = 27;

}  // namespace

EventId EventPlayer::event() const {
    return scene_.pendingEventId;
}

const HomeAudio& EventPlayer::audio() const {
    return scene_.audio;
}

void EventPlayer::start() {
    scene_.boxes->close();
    scene_.tabBar->setVisible(false);
    showEvent(event());
    stage.build(event());
    const Newcomer* newcomer = rowFor(event(), newcomers);
    // An opening newcomer has arrived by 1.3 seconds, before the first balloon goes up at 1.6 and
    // is placed by its speaker.
    if (newcomer && newcomer->opensEvent) showEventSutera(newcomer->strip);

    after(0.5f, [this] { scene_.setTownVisible(false); });
    after(1.6f, [this] { dialogue.showEventKaiwa(); });
}

void EventPlayer::showEvent(EventId event) {
    dialogue.kaiwaLines = scriptOf(event);
    dialogue.kaiwaIndex = 0;
}

void EventPlayer::onTap() {
    if (dialogue.noticeAwaitsTap()) {
        // The ready flag is cleared at once, so more taps during the fade do nothing and
        // `leaveNotice` runs once.
        dialogue.closeNotice([this] { leaveNotice(); });
    } else if (dialogue.lineAwaitsTap()) {
        // That line was put up without its cue, which comes now.
        if (event() == Event9 && dialogue.kaiwaIndex == lineAfterDarkLordsExit) showEventKodo();
        showEventNext();
    }
}

void EventPlayer::leaveNotice() {
    // Looks one line ahead, so a notice needs a line after it. With the notice at 4 and Tojo1 at
    // 5, the index jumps to 6.
    if (directionOf(dialogue.kaiwaLines.at(dialogue.kaiwaIndex + 1)) != StageDirection::Tojo1) return showEventNext();

    // The choreography comes first, since it brings on the speaker that the balloon is placed by.
    dialogue.kaiwaIndex += 2;
    showEventKodo();
    dialogue.showEventKaiwa();
}

void EventPlayer::showEventNext() {
    dialogue.removeBalloon();
    if (++dialogue.kaiwaIndex == dialogue.kaiwaLines.size()) return end();

    if (const auto direction = directionOf(dialogue.kaiwaLines[dialogue.kaiwaIndex])) {
        carryOut(*direction);
    } else {
        dialogue.showEventKaiwa();
    }
    // Comes after the line is up, so that it can hide the balloon or withhold its marker.
    // Directions need it too: Taijo does nothing else.
    showEventKodo();
}

void EventPlayer::carryOut(StageDirection direction) {
    using enum StageDirection;
    switch (direction) {
        case Tojo:
            after(walkInSeconds, [this] { dialogue.showNext(); });
            if (const Newcomer* newcomer = rowFor(event(), newcomers)) showEventSutera(newcomer->strip);
            break;
        case MajoTojo: showEventMajo(guestsPlace(event())); break;
        case MajoTaijo: showEventMajoTaijo(true); break;
        case Mahojin:
        case Mahojin2:
        case Mahojin3:
        case Mahojin4: openMagicCircle(direction); break;
        case Tojo1:  // `leaveNotice` steps over it
        case Taijo:  // is all choreography
            break;
    }
}

void EventPlayer::showEventSutera(const std::string& name) {
    dialogue.hideBalloon();
    // Kept in the cast as well, because the dialogue looks there for the speaker of an Entrant
    // line. The walk ends at {490, 72}.
    const Actor entrant = cast.eventEntrant = stage.addActor(name, {450, 32});
    entrant.mirror().play(animTownWalk).fadeIn(0.2f, 0.5f).moveBy({40, 40}, 0.8f, 0.5f);
    after(walkInSeconds, [entrant] { entrant.tile(pose::fromBehind); });
}

// Mahojin3 leaves the first three flags false, Mahojin sets just the first, and Mahojin2 and
// Mahojin4 each add one more. Plain assignment also clears what an earlier circle set.
void EventPlayer::openMagicCircle(StageDirection circle) {
    // These tell the next home scene which event carries the story on.
    baseData.mahojinEvent = circle != StageDirection::Mahojin3;
    baseData.mahojinEvent92 = circle == StageDirection::Mahojin2;
    baseData.mahojinEvent93 = circle == StageDirection::Mahojin4;
    if (event() == Event8) {
        baseData.mahojinEvent91 = true;
        cast.eventGuest.play(animTownWalk).moveBy({20, 20}, 0.8f);
    }

    // Event8 waits a second, so that the guest's walk of 0.8 seconds is over before the circle
    // appears.
    after(event() == Event8 ? 1 : 0.01f, [this, circle] {
        stage.showMagicCircle();
        baseData.inputLock = true;
        if (circle == StageDirection::Mahojin) {
            cast.eventGuest.tile(pose::flourish);
            // The white-out is complete after 1.7 + 1.5 = 3.2 seconds, so the duel starts from a
            // white screen.
            after(3.3f, [this] { startDuel(); });
        } else {
            after(4.3f, [this] { switchToHome(resourceUtil); });
        }
    });
}

void EventPlayer::startDuel() {
    info.playerId = CharacterId::Lord;
    scene_.setStatus(true);
    scene_.setPlusStatus();
    scene_.startSpecialBattle(event() == Event8 ? TogijoMode::Majo2 : TogijoMode::Majo1);
}

void EventPlayer::end() {
    stage.strike();
    scene_.setTownVisible(true);
    scene_.tabBar->setVisible(true);
    scene_.inputBusy = false;
    baseData.inputLock = false;

    // Must be read before the pending event is cleared, since `event` reads that same field.
    const bool wasLastOfStory = event() == Event93;
    scene_.pendingEventId = None;
    if (wasLastOfStory) {
        // The ending follows at once, to the same music.
        scene_.onClick(HomeTag::SilentClick);
    } else {
        bringTownMusicBack();
        scene_.tellUntoldFault();
    }
}

void EventPlayer::changeMusic(const std::string& track, float silence, float fadeInSeconds) {
    scene_.runAction(MusicFade::create(1.2f, 0, true));
    // The silence counts from the call, not from the end of the 1.2 second fade: 2 gives 0.8
    // seconds of quiet. The track is copied, as the caller's string may be gone by then.
    after(silence, [this, track, fadeInSeconds] { fadeMusicIn(track, fadeInSeconds); });
}

void EventPlayer::bringTownMusicBack() {
    scene_.runAction(MusicFade::create(0.6f, 0, true));
    after(0.7f, [this] {
        // A quick tap may have started the next event, whose music is the one that has just been paused.
        const bool isInTown = event() == None;
        if (!isInTown) resourceUtil.resumeMusic2();
        fadeMusicIn(isInTown ? audio().townMusic(baseData.town()) : audio().musicEvent, 0.2f);
    });
}

void EventPlayer::fadeMusicIn(const std::string& track, float seconds) {
    resourceUtil.playMusic(track);
    scene_.runAction(MusicFade::create(seconds, ResourceUtil::musicVolume(), false));
}
