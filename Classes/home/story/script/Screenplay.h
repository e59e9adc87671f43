#pragma once

#include "Classes/home/story/script/ScriptLine.h"
#include "Classes/rules/Unlocks.h"

/// An event without a script has a single line.
Script scriptOf(EventId event);

/// The words of the story, event by event.
///
/// The choreography finds its cues by counting lines, so a line can be reworded freely, but not added or dropped. A
/// balloon holds three rows and widens to fit them; the third should be short, to leave room for the marker.
namespace screenplay {

/// Lets a script be written like a play: `lord("Well met.")`.
struct Voice {
    SpeakerCode speaker;

    std::string operator()(const char* text) const { return spokenLine(speaker, text); }
};

using enum StageDirection;

inline constexpr Voice notice{SpeakerCode::Narration};

// The usual places. An event that seats people differently names its own.
inline constexpr Voice lord{SpeakerCode::Ryoshu};
inline constexpr Voice maiden{SpeakerCode::Maiden};
inline constexpr Voice stella{SpeakerCode::Guest};

// The sky islands.
Script theStolenStone();
Script theThief();
Script theWitch();
Script afterTheFirstDuel();
Script theEnvoy();
Script theBeastKingdom();
Script theEmperor();
Script theEmpress();

// The Underworld and Heaven.
Script stellasVow();
Script afterTheSecondDuel();
Script theWish();
Script homecoming();

// The sequel.
Script theInvitation();
Script theTournament();
Script theOtherWorld();
Script farewell();

}  // namespace screenplay
