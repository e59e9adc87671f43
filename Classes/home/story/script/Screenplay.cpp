/*
 * Picks the script function that belongs to an event and returns the lines that it builds, a new
 * list on each call.
 */
#include "Classes/home/story/script/Screenplay.h"

Script scriptOf(EventId event) {
    using namespace screenplay;
    // The cases follow the story, not the numbers: Event90 comes between Event3 and Event4, and
    // Event91 between Event8 and Event9. A new event needs its case here, or it gets the single
    // default line.
    switch (event) {
        case EventId::Event1: return theStolenStone();
        case EventId::Event2: return theThief();
        case EventId::Event3: return theWitch();
        case EventId::Event90: return afterTheFirstDuel();
        case EventId::Event4: return theEnvoy();
        case EventId::Event5: return theBeastKingdom();
        case EventId::Event6: return theEmperor();
        case EventId::Event7: return theEmpress();
        case EventId::Event8: return stellasVow();
        case EventId::Event91: return afterTheSecondDuel();
        case EventId::Event9: return theWish();
        case EventId::Event93: return homecoming();
        case EventId::Event11: return theInvitation();
        case EventId::Event92: return theTournament();
        case EventId::Event12: return theOtherWorld();
        case EventId::Event13: return farewell();
        default: return {lord("その他")};
    }
}
