#pragma once

struct Info;

/// The story events. Those from 90 on have no flag in the save: each follows a magic circle.
enum class EventId {
    None,
    Event1,
    Event2,
    Event3,
    Event4,
    Event5,
    Event6,
    Event7,
    Event8,
    Event9,
    Event11 = 11,
    Event12,
    Event13,
    Event90 = 90,
    Event91,
    Event92,
    Event93,
};

namespace rules {

/// The first stages of the two areas that the story opens, rather than a cleared stage.
inline constexpr int heavenStage = 81;
inline constexpr int otherWorldStage = 91;

/// How many characters have joined, counted from the lord.
int unlockedCharacterCount(const Info& info);

struct StoryStep {
    EventId event = EventId::None;
    int openedStage = 0;  ///< the stage that the story moves the player to, if any
};

/// Finds the earliest story event that is due, marks it as seen, grants its reward and opens the area that it leads
/// to.
StoryStep takeDueEvent(Info& info);

/// Makes `stage` playable. Progress beyond it is kept.
void openStage(Info& info, int stage);

}  // namespace rules
