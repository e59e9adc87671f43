/*
 * Derives the size of the party from story progress and hands out story events one at a time. Both
 * work on `Info`: `takeDueEvent` changes its event flags, currency and stage, and
 * `unlockedCharacterCount` reads the flags and the stage. Each call to `takeDueEvent` yields at
 * most one step, so a caller repeats it to work through several pending events.
 */
#include "Classes/rules/Unlocks.h"

#include <algorithm>

#include "Classes/data/Records.h"

namespace rules {
namespace {

struct PartySize {
    int fromStage;
    int characters;
    EventId afterEvent = EventId::None;
};

// Rows must stay in rising order, because the last one that applies wins. Stage 55 gives 7
// characters; stage 80 gives 10 once `Event8` is reached, and 9 before that.
constexpr PartySize partySizes[] = {
    {10, 1},
    {12, 3},
    {20, 4},
    {30, 5},
    {40, 6},
    {50, 7},
    {60, 8},
    {70, 9},
    {78, 10, EventId::Event8},
    {88, 11, EventId::Event11},
};

struct Reward {
    EventId event;
    int gold = 0;
    int juel = 0;
};

constexpr Reward rewards[] = {
    {.event = EventId::Event1, .gold = 100}, {.event = EventId::Event2, .juel = 10},
    {.event = EventId::Event3, .juel = 10},  {.event = EventId::Event5, .juel = 20},
    {.event = EventId::Event13, .juel = 50},
};

bool isReached(const Info& info, EventId event) {
    return event == EventId::None || info.eventFlg(toInt(event)) > EventState::NotReached;
}

bool take(Info& info, EventId event) {
    EventState& state = info.eventFlg(toInt(event));
    if (state != EventState::Pending) return false;
    state = EventState::Seen;
    // An event is played only once, so its reward goes with the mark that it has been seen.
    for (const Reward& reward : rewards) {
        if (reward.event != event) continue;
        info.gold += reward.gold;
        info.juel += reward.juel;
    }
    return true;
}

// The step names `stage` even when the player is already past it and `openStage` changes nothing.
StoryStep moveTo(Info& info, int stage, EventId event) {
    openStage(info, stage);
    return {event, stage};
}

}  // namespace

int unlockedCharacterCount(const Info& info) {
    // The stored count stands only while no row applies.
    int count = info.playerCount;
    for (const PartySize& size : partySizes) {
        if (info.stage >= size.fromStage && isReached(info, size.afterEvent)) count = size.characters;
    }
    return count;
}

StoryStep takeDueEvent(Info& info) {
    using enum EventId;
    for (const EventId event : {Event1, Event2, Event3, Event4, Event5, Event6, Event7}) {
        if (take(info, event)) return {event};
    }
    if (take(info, Event8)) return moveTo(info, heavenStage, Event8);
    // Covers a save in which `Event8` was seen but the stage stayed below the area. The move is
    // made without an event to play.
    if (info.event8Flg == EventState::Seen && info.stage < heavenStage) return moveTo(info, heavenStage, None);
    if (take(info, Event9)) {
        // Marks the ending as due. While this flag stays pending, later calls stop at the check
        // below and hold back `Event11` to `Event13`.
        info.event10Flg = EventState::Pending;
        return {Event9};
    }
    // The sequel waits until the ending has been shown.
    if (info.event10Flg == EventState::Pending) return {};
    if (take(info, Event11)) return {Event11};
    if (take(info, Event12)) return moveTo(info, otherWorldStage, Event12);
    if (take(info, Event13)) return {Event13};
    return {};
}

void openStage(Info& info, int stage) {
    info.stage = std::max(info.stage, stage);
}

}  // namespace rules
