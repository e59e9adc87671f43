/*
 * Checks how stage and event flags together decide who has joined, which event comes next and
 * which stages are open. Taking an event changes the record, so successive calls on one Info walk
 * through the story.
 */
#include <gtest/gtest.h>

#include "Classes/data/Records.h"
#include "Classes/rules/Unlocks.h"

namespace {

using enum EventState;

TEST(Unlocks, CharactersJoinWithStageAndStory) {
    const struct {
        int stage;
        EventState event8;
        EventState event11;
        int count;
    } cases[] = {
        {9, NotReached, NotReached, 2},  {11, NotReached, NotReached, 1}, {12, NotReached, NotReached, 3},
        {78, NotReached, NotReached, 9}, {78, Pending, NotReached, 10},   {88, Seen, NotReached, 10},
        {88, Seen, Pending, 11},
    };
    for (const auto& c : cases) {
        // At stage 9 the saved playerCount of 2 is the answer; from 11 on the count follows from
        // stage and flags. A Pending event is enough for its character to join.
        const Info info{.stage = c.stage, .playerCount = 2, .event8Flg = c.event8, .event11Flg = c.event11};
        EXPECT_EQ(rules::unlockedCharacterCount(info), c.count) << "stage " << c.stage;
    }
}

TEST(Unlocks, DueEventsComeOneAtATimeAndTheSequelWaitsForTheEnding) {
    Info info{.stage = 78, .event3Flg = Pending, .event8Flg = Pending, .event9Flg = Pending, .event11Flg = Pending};
    for (const EventId expected : {EventId::Event3, EventId::Event8, EventId::Event9, EventId::None}) {
        EXPECT_EQ(rules::takeDueEvent(info).event, expected);
    }
    // Taking these events has raised the stage from 78. Event11 is still pending, and waits until
    // Event10 is Seen.
    EXPECT_EQ(info.stage, 81);

    info.event10Flg = Seen;
    EXPECT_EQ(rules::takeDueEvent(info).event, EventId::Event11);
    EXPECT_EQ(rules::takeDueEvent(info).event, EventId::None);
}

TEST(Unlocks, TheStoryOpensAreasButNeverTakesStagesAway) {
    // Event8 was seen without its stages being opened, so the call makes up for it although no
    // event is due.
    Info leftBehind{.stage = 75, .event8Flg = Seen};
    EXPECT_EQ(rules::takeDueEvent(leftBehind).openedStage, 81);
    EXPECT_EQ(leftBehind.stage, 81);

    Info ahead{.stage = 92, .event12Flg = Pending};
    EXPECT_EQ(rules::takeDueEvent(ahead).event, EventId::Event12);
    EXPECT_EQ(ahead.stage, 92);
}

}  // namespace
