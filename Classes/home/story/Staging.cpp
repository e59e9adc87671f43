// Where each event plays, and who stands where when it begins.

#include "Classes/home/story/EventStage.h"
#include "engine/actions/Actions.h"

using engine::Vec2;
using enum EventId;

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr Vec2 throne{598, 200};
constexpr Vec2 maidensPlace{438, 200};
constexpr Vec2 marchStep{30, 30};

struct Place {
    Vec2 position;
    bool mirrored = false;
    float scale = figureScale;
    engine::Color color = engine::white;
};

/// The places in the castle, in the order in which their owners join.
struct HouseholdMember {
    CharacterId id;
    Place place;
};

constexpr HouseholdMember household[] = {
    {CharacterId::Swordsman, {{711, 180}}},
    {CharacterId::Hunter, {{354, 180}, true}},
    {CharacterId::Mercenary, {{290, 140}, true}},
    {CharacterId::Summoner, {{765, 135}}},
    {CharacterId::Beastmaster, {{810, 425}, false, 2.5f, {220, 220, 220}}},  // up in the shade
    {CharacterId::Emperor, {{210, 120}, true, 2.75f}},
    {CharacterId::Maid, {{812, 80}, false, 2.8f}},
    {CharacterId::Witch, {{165, 75}, true}},
    {CharacterId::Chloe, {{828, 250}, false, 2.6f}},
};

/// Where the party starts its walk into a foreign hall, by character: two rows, far enough apart that every face shows,
/// with the witch at the back on the left, nearest those who come to her. The lord stands where a balloon can reach
/// him between the heads of the back row, and clear of the throne's.
constexpr Vec2 marchingPlaces[] = {{395, -10}, {490, -10}, {585, -10}, {445, 70}, {300, -10},
                                   {680, -10}, {540, 70},  {635, 70},  {730, 70}, {350, 70}};

/// The last of the household to be in the castle when the event begins.
CharacterId newestMember(EventId event) {
    switch (event) {
        case Event2: return CharacterId::Swordsman;
        case Event3: return CharacterId::Hunter;
        case Event4:
        case Event90: return CharacterId::Mercenary;
        case Event5: return CharacterId::Summoner;
        case Event8:
        case Event11:
        case Event91:
        case Event93: return CharacterId::Maid;
        case Event12:
        case Event13: return CharacterId::Chloe;
        default: return CharacterId::Lord;
    }
}

Place placeIn(EventId event, const HouseholdMember& member) {
    // The beastmaster jumps down for the second duel, and stays down for the homecoming.
    if (member.id == CharacterId::Beastmaster && event == Event91) return {{890, 65}, false, 2.75f};
    if (member.id == CharacterId::Beastmaster && event == Event93) return {{930, 265}, false, 2.75f};
    return member.place;
}

void fadeHallIn(ExSprite* hall) {
    hall->setOpacity(0);
    hall->runAction(engine::act::fadeIn(fadeSeconds));
}

}  // namespace

void EventStage::build(EventId event) {
    switch (event) {
        case Event90:
        case Event91:
        case Event93: return buildCastleAfterWarp(event);
        case Event9:
        case Event92: return buildHeaven(event);
        case Event6:
        case Event7: return buildPalace(event);
        default: return buildCastle(event);
    }
}

void EventStage::buildCastle(EventId event) {
    fadeHallIn(addHall("yakata", "btnRyoshu"));
    addHousehold(event);
    cast.eventMaiden.fadeIn(fadeSeconds);
    for (const Actor member : cast.eventParty) member.fadeIn(fadeSeconds);

    if (event == Event1) {
        cast.eventLord = addActor("p1", {460, 12}).mirror().play(animTownWalk).moveBy({40, 60}, 1.3f, fadeSeconds);
        after(1.8f, [lord = cast.eventLord] { lord.tile(pose::fromBehind); });
    } else {
        cast.eventLord = addActor("p1", throne).play(animEventTaiki);
    }
    cast.eventLord.fadeIn(fadeSeconds);

    if (event == Event13) {
        cast.eventGuest = addGiant("p12", {395, 80}).shiftShadow({-0.5f, 0.2f});
        cast.eventEntrant = addActor("p13", {490, 72});
        for (const Actor visitor : {cast.eventGuest, cast.eventEntrant}) {
            visitor.mirror().tile(pose::fromBehind).fadeIn(fadeSeconds);
        }
    }
}

void EventStage::buildCastleAfterWarp(EventId event) {
    constexpr Vec2 witchsPlace{510, 92};
    addHall("yakata", "btnRyoshu");
    addHousehold(event);
    cast.eventLord = addActor("p1", throne).tile(pose::gesture);
    if (event != Event90) cast.eventLord.play(animEventTaiki);
    cast.eventGuest = addActor("p10", witchsPlace).mirror().tile(event == Event91 ? pose::beaten : pose::fromBehind);
    if (event != Event93) cast.eventCat = addCat(witchsPlace - Vec2{78, 40});
}

void EventStage::buildHeaven(EventId event) {
    fadeHallIn(addHall("yakata3", "btnJonai"));
    cast.eventLord = addActor("88-5", {488, 200}, 2.6f).play(animEventTaiki).fadeIn(fadeSeconds);
    cast.eventLord.shiftShadow({-1.25f, 0.2f});  // under his robe, not his wing
    addMarchers(toInt(CharacterId::Witch));

    if (event == Event92) {
        const Actor chloe = cast.eventGuest = addActor("p11", {340, 115});
        chloe.mirror().play(animTownWalk).fadeIn(fadeSeconds).moveBy({60, 80}, 1.8f);
        after(1.9f, [chloe] { chloe.tile(0); });
        idleAfter(2.3f, chloe);
    }
}

void EventStage::buildPalace(EventId event) {
    fadeHallIn(addHall("yakata2", "btnJonai"));
    if (event == Event6) {
        cast.eventLord = addActor("p8", throne).tile(pose::gesture).fadeIn(fadeSeconds);
        addMarchers(toInt(CharacterId::Beastmaster));
    } else {
        cast.eventLord = addActor("67-4", throne).tile(pose::stand).fadeIn(fadeSeconds);
        cast.eventMaiden = addActor("p9", {408, 200}).mirror().tile(pose::gesture).fadeIn(fadeSeconds);
        addMarchers(toInt(CharacterId::Emperor));
    }
}

void EventStage::addHousehold(EventId event) {
    cast.eventMaiden = addActor("p2", maidensPlace).mirror();
    idleAfter(0.6f, cast.eventMaiden);

    for (const HouseholdMember& member : household) {
        if (member.id > newestMember(event)) break;
        const Place place = placeIn(event, member);
        const Actor actor = addActor(characterStrip(member.id), place.position, place.scale);
        actor.mirror(place.mirrored).tile(pose::stand)->setColor(place.color);
        // One after another, so that they don't breathe in step.
        idleAfter(0.8f + 0.1f * static_cast<float>(cast.eventParty.size()), actor);
        cast.eventParty.push_back(actor);
    }
}

void EventStage::addMarchers(int count) {
    for (int i = 0; i < count; ++i) {
        const float delay = fadeSeconds + 0.05f * static_cast<float>(i);
        const Actor marcher = addActor(characterStrip(static_cast<CharacterId>(i + 1)), marchingPlaces[i]);
        marcher.mirror().play(animTownWalk).fadeIn(0.2f, delay).moveBy(marchStep, 0.8f, delay);
        after(delay + 0.8f, [marcher] { marcher.tile(pose::fromBehind); });
        cast.eventParty.push_back(marcher);
    }
    cast.eventEntrant = cast.eventParty.front();
}

void EventStage::idleAfter(float seconds, Actor actor) {
    after(seconds, [actor] { actor.play(animEventTaiki); });
}
