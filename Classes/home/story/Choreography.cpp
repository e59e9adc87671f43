// What the cast does while the lines are spoken. The cues are at the end; the longer ones are spelt out before them.

#include "Classes/home/story/EventPlayer.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Vec2;
using enum EventId;

namespace {

using Play = EventPlayer;

/// Holds the line back while the speaker moves.
void speakAfter(Play& p, float seconds) {
    // Hidden at once and not when the movement starts, so the line cannot be read ahead.
    p.dialogue.hideBalloon();
    p.after(seconds, [&p] { p.dialogue.popBalloon(); });
}

/// The lord steps down from the throne for his closing line.
void stepAsideAfter(Play& p, float delay) {
    // A copy of the handle goes into the callbacks, so they move this figure even if the cast's
    // entry is given to another meanwhile.
    const Actor lord = p.cast.eventLord;
    // The pose comes first, since a change of pose would stop the walk. 0.1 seconds of wait and
    // 0.5 of walking end at 0.6, when he strikes his pose and the balloon returns.
    p.after(delay, [lord] { lord.play(animWalk).run(moveTo(0.5f, {574, 170}), 0.1f); });
    p.after(delay + 0.6f, [lord] { lord.tile(pose::cheer); });
    speakAfter(p, delay + 0.6f);
}

void stepAside(Play& p) {
    stepAsideAfter(p, 0);
}

void catWalks(Play& p, float delay, const AnimateData& gait, Vec2 offset, float seconds, int endTile) {
    const Actor cat = p.cast.eventCat;
    p.after(delay, [=] { cat.play(gait).moveBy(offset, seconds); });
    // The hundredth of a second lets the walk finish, because `tile` stops it and could leave the
    // cat short of its goal. With a delay of 0.3 and 0.7 seconds of walking, it arrives at 1.0 and
    // changes pose at 1.01.
    p.after(delay + seconds + 0.01f, [=] { cat.tile(endTile); });
}

void standReady(const Cast& cast) {
    cast.eventLord.tile(pose::ready);
    cast.eventMaiden.tile(pose::ready);
    for (const Actor member : cast.eventParty) member.tile(pose::ready);
}

void lordTakesThrone(Play& p) {
    // 0.1 + 2.5 = 2.6 seconds, the moment at which the callback below turns him round and lets him
    // rest.
    const Actor lord = p.cast.eventLord.mirror().play(animTownWalk).run(moveTo(2.5f, {598, 200}), 0.1f);
    p.after(2.6f, [lord] { lord.unmirror().play(animTaiki); });
}

// The thief and his two guards.

constexpr int thiefDefiant = 2;
constexpr int thiefLeaving = 3;
constexpr int guardFacing = 1;
constexpr int guardFromBehind = 3;

void thiefWaitsOutside(Play& p) {
    p.cast.eventEntrant = p.stage.addActor("e1", {420, -70}).mirror().play(animTaiki).makeTransparent();
    // A step apart, so that neither hides his face.
    p.cast.eventExtra1 = p.stage.addActor("e2", {325, -73}).mirror().tile(guardFromBehind).makeTransparent();
    p.cast.eventExtra2 = p.stage.addActor("e2", {525, -70}).tile(guardFromBehind).makeTransparent();
}

void thiefIsLedIn(Play& p) {
    constexpr Vec2 way{40, 120};
    for (const Actor actor : {p.cast.eventEntrant, p.cast.eventExtra1, p.cast.eventExtra2}) {
        // All three get the same offset and times, so they keep their distances. They are fully
        // visible after 2 seconds and arrive after 0.5 + 2.8 = 3.3, when the thief changes pose
        // and the balloon returns.
        actor.fadeIn(1.5f, 0.5f).moveBy(way, 2.8f, 0.5f);
    }
    speakAfter(p, 3.3f);
    p.after(3.3f, [thief = p.cast.eventEntrant] { thief.tile(thiefDefiant); });
}

void guardsTurn(Play& p) {
    p.cast.eventEntrant.tile(thiefLeaving).mirror();
    p.cast.eventExtra1.tile(guardFacing);
    p.cast.eventExtra2.tile(guardFacing);
}

void thiefIsLedAway(Play& p) {
    // The guards start their animation while the list is built, before `run`; started later, it
    // would stop their walk. The thief keeps the pose he got from `guardsTurn`.
    for (const Actor actor :
         {p.cast.eventEntrant, p.cast.eventExtra1.play(animTenin), p.cast.eventExtra2.play(animTenin)}) {
        actor.run(sequence(moveBy(3.2f, {-45, -150}), fadeOut(0.2f)), 0.1f);
    }
    // The walk and the fade are over after 0.1 + 3.2 + 0.2 = 3.5 seconds, which leaves 0.7 of
    // silence before the line.
    speakAfter(p, 4.2f);
}

// The witch's first visit.

void turnToWitch(const Cast& cast, bool mirrored) {
    // With `false` these two face left, with `true` right. The party needs at least two members
    // here.
    cast.eventMaiden.mirror(mirrored);
    cast.eventParty[1].mirror(mirrored);
}

void witchIsNoticed(Play& p) {
    p.after(1.5f, [&p] { turnToWitch(p.cast, false); });
    p.changeMusic(p.audio().musicEventMajo, 1.4f);
}

/// She vanishes from under the spear and comes back across the hall, and her cat has to run for it.
void witchDodges(Play& p) {
    // With no offset the jump ends where it began. It lasts from 1.0 to 1.5 seconds, so the change
    // of pose at 1.6 does not cut it short.
    const Actor cat = p.cast.eventCat.tile(pose::catRight).run(jumpBy(0.5f, {}, 40), 1);
    p.cast.eventEntrant.tile(pose::fromBehind);
    p.showEventMajoTaijo(false);

    p.after(1.5f, [&p] { p.showEventMajo({500, 100}); });
    p.after(1.6f, [&p, cat] {
        // The guest's height is read as the run begins, 0.1 seconds after `showEventMajo`, and not
        // when the cue starts. The run ends at 3.6, just before the pose at 3.7.
        cat.play(animEventRunRight).run(bezierTo(2, cat.position(), {350, -50}, {460, p.cast.eventGuest->getY()}));
    });
    p.after(3, [&p] {
        p.cast.eventEntrant.mirror();
        turnToWitch(p.cast, true);
    });
    p.after(3.7f, [cat] { cat.tile(pose::catDownLeft); });
    p.after(3.71f, [&p] { p.cast.eventGuest.tile(pose::gesture).unmirror(); });
}

// Times count from the cue: he turns at 0.5, runs from 1.0 to 1.8, and the next line appears at
// 1.3 while he is still running. `witchDodges` starts at 2.0 and counts from there, so its 1.5 is
// 3.5 here.
void mercenaryCharges(Play& p) {
    const Actor mercenary = p.cast.eventEntrant;
    p.dialogue.withholdMarker();
    standReady(p.cast);
    p.after(0.5f, [mercenary] { mercenary.unmirror(); });
    p.after(1, [mercenary] { mercenary.play(animTownWalk).run(eased(ease::sineInOut(), moveBy(0.8f, {-180, 10}))); });
    p.after(1.3f, [&p] {
        p.dialogue.showNext();
        // Asked for again, because `showNext` has brought in another line since the first call.
        p.dialogue.withholdMarker();
    });
    p.after(2, [&p] { witchDodges(p); });
}

void witchFacesLord(Play& p) {
    p.cast.eventGuest.tile(pose::fromBehind).mirror();
    p.after(0.2f, [cat = p.cast.eventCat] { cat.tile(pose::catUpRight); });
}

void witchCastsCircle(Play& p) {
    p.cast.eventGuest.unmirror().tile(pose::flourish);
    catWalks(p, 0.2f, animEventWalkDownLeft, {-22, -40}, 0.7f, pose::catUpRight);
}

void witchCallsCat(Play& p) {
    p.dialogue.withholdMarker();
    p.cast.eventGuest.tile(pose::stand).unmirror();
    catWalks(p, 0.6f, animEventWalkRight, {94, 28}, 0.8f, pose::catDown);
    // The cat has arrived at 1.4 and sat down at 1.41; half a second later the scene goes on by
    // itself.
    p.after(1.9f, [&p] { p.showEventNext(); });
}

// In the halls of the Empire.

void catComesToHeel(Play& p) {
    catWalks(p, 0.3f, animEventWalkRight, {35, 0}, 0.7f, pose::catDown);
}

void maidStepsForward(Play& p) {
    // She takes only the first steps of the way before she stops to curtsy.
    const Actor maid = p.cast.eventMaiden.play(animWalk).moveBy({20, -40}, 2.5f);
    // The change of pose ends the move early: after 0.9 of 2.5 seconds she has gone about {7, -14}
    // of the {20, -40}.
    p.after(0.9f, [maid] { maid.tile(pose::gesture); });
    speakAfter(p, 0.9f);
}

// The second duel, and what comes of it.

void householdTakesArms(Play& p) {
    p.changeMusic(p.audio().musicMajo, 1.6f);
    p.after(2.1f, [&p] {
        // Must come before the jumps, because it changes the beastmaster's pose too, and that
        // would stop them.
        standReady(p.cast);
        const Actor beastmaster = p.cast.eventParty[4];
        // Read before the first jump, since both landing places are reckoned from here. The second
        // lies at {80, -360} from the perch, which is {60, -230} from the first landing.
        const Vec2 perch = beastmaster.position();
        beastmaster->setColor(engine::white);
        beastmaster.run(sequence(jumpTo(0.5f, perch + Vec2{20, -130}, 80), scaleTo(0.1f, 2.75f),
                                 jumpTo(0.5f, perch + Vec2{80, -360}, 80)));
    });
}

/// Across the front of the hall, to the one place where nobody stands behind her.
void catStepsOut(Play& p) {
    catWalks(p, 0.3f, animEventRunRight, {237, -32}, 1.2f, pose::catDownRight);
}

void catBecomesChloe(Play& p) {
    // She is set beside the cat's present place and becomes the entrant. The anchor is a fraction
    // of the shadow's own size, so an x of -0.33 draws it a third of its width to the right; later
    // poses need other values.
    const Actor chloe = p.cast.eventEntrant =
        p.stage.addActor("p11", p.cast.eventCat.position() + Vec2{-14, 4}).shiftShadow({-0.33f, 0.25f});
    chloe.mirror().play(animEventTaiki).makeTransparent();
    // `materialize` waits half a second before it fades, so she begins to show at 0.6, just when
    // the cat is hidden.
    p.after(0.1f, [&p, chloe] { p.stage.showMagicBurst(chloe.materialize().position() + Vec2{64, 112}, 0.5f, 2.7f); });
    // The cat's handle is copied here, before the entry below passes to Chloe. Taken after that,
    // it would hide her instead.
    p.after(0.6f, [cat = p.cast.eventCat] { cat->setVisible(false); });
    // The cat's lines are hers now.
    p.cast.eventCat = chloe;
    speakAfter(p, 2.8f);
}

void chloeFacesLord(Play& p) {
    p.cast.eventEntrant.tile(pose::fromBehind).shiftShadow({-0.3f, 0.15f});
}

void chloeTurnsToGo(Play& p) {
    p.cast.eventEntrant.tile(pose::stand).unmirror().shiftShadow({-0.2f, 0.25f});
}

void chloeLeaves(Play& p) {
    // Goes first, so that the balloon hidden by `stepAsideAfter` is that of the new line. It
    // returns after 2.6 + 0.6 = 3.2 seconds.
    p.dialogue.showNext();
    stepAsideAfter(p, 2.6f);
}

// In the hall of Heaven.

Actor stella(const Play& p) {
    // Needs a party of at least ten, so it belongs to scenes with the full cast.
    return p.cast.eventParty[9];
}

void stellaTurnsToDarkLord(Play& p) {
    stella(p).play(animEventTaiki).unmirror();
}

/// Takes the place of the king's silent line.
void chloeStepsIn(Play& p) {
    const Actor chloe = p.cast.eventEntrant;
    p.dialogue.removeBalloon();
    // Behind the back row, and not on the witch's hat.
    chloe.play(animTownWalk).run(bezierTo(2, chloe.position(), {320, 130}, {390, 232}));
    p.after(1.6f, [&p] { stella(p).tile(pose::fromBehind).mirror(); });
    // Her walk takes 2 seconds, and the tenth more lets it end before the change of pose. Showing
    // the next line from here makes the scene wait for her.
    p.after(2.1f, [&p, chloe] {
        chloe.play(animEventTaiki);
        p.dialogue.showNext();
    });
}

void stellaGoesToChloe(Play& p) {
    // The short move ends at 2.55, before the change of pose at 2.6 that would stop it.
    p.after(2, [&p] { stella(p).play(animTitleTaiki).mirror().moveBy({10, 17}, 0.55f); });
    p.after(2.6f, [&p] { stella(p).tile(pose::fromBehind); });
}

void stellaTurnsToParty(Play& p) {
    p.cast.eventParty[0].unmirror();
    stella(p).play(animEventTaiki);
}

/// At the homecoming each member strikes a pose in turn, and the one before relaxes.
void takeBow(Play& p, std::size_t member, int tile) {
    // The first member has nobody before them, and 0 - 1 would wrap round to a huge index.
    if (member > 0) p.cast.eventParty[member - 1].play(animEventTaiki2);
    p.cast.eventParty[member].tile(tile);
}

void lordHasLastWord(Play& p) {
    // The seventh member has no successor to relax them, so the lord's cue does it.
    p.cast.eventParty[6].play(animEventTaiki2);
    stepAside(p);
}

void visitorsGoHome(Play& p) {
    const Actor goddess = p.cast.eventGuest.play(animWalk).run(eased(ease::sineInOut(), moveBy(0.8f, {30, -10})));
    p.after(1, [goddess] { goddess.tile(pose::fromBehind); });
    p.after(2, [&p, goddess] {
        // `vanish` starts the fade and hands the goddess back, so the burst can be placed by her
        // position. She and the entrant are gone at 2 + 0.5 + 1 = 3.5 seconds, well before the
        // scene goes on at 5.
        p.stage.showMagicBurst(goddess.vanish().position() + Vec2{82, 170}, 0.7f);
        p.cast.eventEntrant.vanish();
    });
    p.after(5, [&p] { p.showEventNext(); });
}

struct Cue {
    EventId event;
    std::size_t line;  ///< counted from 1, directions included
    // A plain function pointer, which named functions and lambdas without captures both fit, so
    // the table can be a constant.
    void (*perform)(Play&);
};

// A line added to or taken out of a script shifts the numbers of all the cues after it. Some cues
// build on earlier ones of the same event, such as 6 of `Event2` on the actors made at 5.
constexpr Cue cues[] = {
    {Event1, 2, [](Play& p) { p.cast.eventLord.unmirror(); }},
    {Event1, 3, lordTakesThrone},
    {Event1, 15, stepAside},

    {Event2, 5, thiefWaitsOutside},
    {Event2, 6, thiefIsLedIn},
    {Event2, 8, guardsTurn},
    {Event2, 9, thiefIsLedAway},
    {Event2, 15, [](Play& p) { p.cast.eventEntrant.tile(pose::cheer); }},
    {Event2, 16, [](Play& p) { p.cast.eventEntrant.tile(pose::fromBehind); }},
    {Event2, 19, stepAside},

    {Event3, 9, witchIsNoticed},
    {Event3, 11, mercenaryCharges},
    {Event3, 14, witchFacesLord},
    {Event3, 16, witchCastsCircle},

    {Event90, 3, witchCallsCat},
    {Event90, 6, [](Play& p) { p.cast.eventLord.tile(pose::flourish); }},
    {Event90, 9, [](Play& p) { p.cast.eventLord.tile(pose::stand); }},
    {Event90, 11, stepAside},

    {Event4, 11, stepAside},

    {Event5, 9, stepAside},

    {Event6, 4, [](Play& p) { p.changeMusic(p.audio().musicEventMajo, 1.4f); }},
    {Event6, 7, [](Play& p) { p.cast.eventGuest.tile(pose::crouch); }},
    {Event6, 9, [](Play& p) { p.cast.eventGuest.tile(pose::gesture); }},
    {Event6, 10, catComesToHeel},
    {Event6, 11, [](Play& p) { p.changeMusic(p.audio().musicEvent, 2.4f, 0.5f); }},

    {Event7, 13, maidStepsForward},
    {Event7, 14, [](Play& p) { p.cast.eventMaiden.tile(pose::cheer); }},
    {Event7, 16, [](Play& p) { p.cast.eventMaiden.tile(pose::gesture); }},

    {Event8, 3, householdTakesArms},

    {Event91, 11, catStepsOut},
    {Event91, 13, [](Play& p) { p.cast.eventGuest.unmirror(); }},
    {Event91, 14, catBecomesChloe},
    {Event91, 16, chloeFacesLord},
    {Event91, 21, [](Play& p) { p.cast.eventGuest.tile(pose::fromBehind).mirror(); }},
    {Event91, 25, chloeTurnsToGo},
    {Event91, 27, chloeLeaves},

    {Event9, 10, stellaTurnsToDarkLord},
    {Event9, 14, chloeStepsIn},
    {Event9, 26, stellaTurnsToDarkLord},
    {Event9, 27, stellaGoesToChloe},
    {Event9, 28, [](Play& p) { p.cast.eventEntrant.unmirror(); }},
    {Event9, 30, stellaTurnsToParty},
    {Event9, 31, [](Play& p) { stella(p).tile(pose::flourish); }},

    {Event93, 10, [](Play& p) { takeBow(p, 0, pose::cheer); }},
    {Event93, 11, [](Play& p) { takeBow(p, 1, pose::cheer); }},
    {Event93, 12, [](Play& p) { takeBow(p, 2, pose::cheer); }},
    {Event93, 13, [](Play& p) { takeBow(p, 3, pose::cheer); }},
    {Event93, 14, [](Play& p) { takeBow(p, 4, pose::thrown); }},
    {Event93, 15, [](Play& p) { takeBow(p, 5, pose::windUp); }},
    {Event93, 16, [](Play& p) { takeBow(p, 6, pose::cheer); }},
    {Event93, 17, lordHasLastWord},

    {Event92, 12, [](Play& p) { p.cast.eventGuest.tile(pose::cheer); }},
    {Event92, 14, [](Play& p) { p.cast.eventGuest.play(animEventTaiki); }},

    {Event13, 7, visitorsGoHome},
};

}  // namespace

void EventPlayer::showEventKodo() {
    const std::size_t line = dialogue.kaiwaIndex + 1;
    for (const Cue& cue : cues) {
        // The search goes on after a match, so several cues for one line would be performed in the
        // order of the table. A line without a cue does nothing.
        if (cue.event == event() && cue.line == line) cue.perform(*this);
    }
}
