// Those who come and go by magic: the witch with her cat, the Dark Lord and the Goddess of Time.

#include "Classes/home/story/EventPlayer.h"

using engine::Vec2;
using enum EventId;

namespace {

/// From a figure's position to the middle of the burst around it.
constexpr Vec2 burstOffset{47, 112};
constexpr float arrivalSeconds = 2.2f;
constexpr int arrivingTile = 2;

}  // namespace

void EventPlayer::showEventMajo(Vec2 place) {
    dialogue.hideBalloon();
    after(arrivalSeconds, [this] { dialogue.showNext(); });
    if (event() == Event9) {
        bringDarkLord(place);
    } else {
        bringGuest(place);
    }
}

void EventPlayer::bringGuest(Vec2 place) {
    const Actor guest = cast.eventGuest =
        event() == Event12 ? stage.addGiant("p12", place).shiftShadow({-0.5f, 0.2f}) : stage.addActor("p10", place);
    const bool isSequel = event() == Event11 || event() == Event12;
    // In the Emperor's hall she stands by the throne, and faces the party.
    const bool facesParty = event() == Event6;

    guest.mirror().tile(facesParty ? pose::flourish : isSequel ? arrivingTile : pose::fromBehind).materialize();
    after(arrivalSeconds, [guest, facesParty] { guest.tile(facesParty ? pose::cheer : pose::fromBehind); });
    if (!cast.eventCat && !isSequel) bringCat(place - Vec2{10, 5});
    stage.showMagicBurst(place + burstOffset);
}

void EventPlayer::bringCat(Vec2 place) {
    const Actor cat = cast.eventCat = stage.addCat(place).materialize();
    after(1.5f, [cat] {
        cat->setOpacity(255);
        cat.play(animEventWalkLeft).moveBy({-28, -5}, 0.8f);
    });
    after(2.3f, [this, cat] { cat.tile(event() == Event6 ? pose::catDownRight : pose::catUpRight); });
}

void EventPlayer::bringDarkLord(Vec2 place) {
    const Actor chloe = cast.eventEntrant = stage.addActor("p11", place + Vec2{-100, 10}).shiftShadow({-0.3f, 0.22f});
    const Actor darkLord = cast.eventGuest = stage.addGiant("78-5", place, 2.8f).shiftShadow({-0.7f, 0.2f});
    for (const Actor newcomer : {chloe, darkLord}) newcomer.mirror().tile(arrivingTile).materialize();

    after(arrivalSeconds, [darkLord] { darkLord.tile(pose::crouch); });
    after(arrivalSeconds + 0.15f, [chloe] { chloe.tile(pose::fromBehind); });
    stage.showMagicBurst(place + Vec2{17, 135}, 0.55f);
}

void EventPlayer::showEventMajoTaijo(bool resume) {
    dialogue.hideBalloon();
    if (event() == Event91) {
        // Here it is Chloe who leaves, and the choreography that goes on.
        stage.showMagicBurst(cast.eventEntrant.vanish().position() + Vec2{54, 112});
        return;
    }

    stage.showMagicBurst(cast.eventGuest.vanish().position() + burstOffset);
    // Before the first duel the witch only dodges, and leaves the cat to run after her.
    if (cast.eventCat && event() != Event3) {
        after(1.3f, [cat = cast.eventCat.vanish()] { cat->setVisible(false); });
    }
    if (resume) after(3, [this] { dialogue.showNext(); });
}
