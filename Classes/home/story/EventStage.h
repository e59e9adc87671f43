#pragma once

#include <vector>

#include "Classes/home/HomePart.h"
#include "Classes/home/story/Actor.h"
#include "Classes/rules/Unlocks.h"
#include "Classes/toolkit/BalloonPlacement.h"

/// Who is on the stage. A place is named for its usual occupant, and is empty until an event fills it.
struct Cast {
    Actor eventLord;
    Actor eventMaiden;
    Actor eventEntrant;
    Actor eventGuest;
    Actor eventCat;
    std::vector<Actor> eventParty;
    Actor eventExtra1;
    Actor eventExtra2;
};

/// Tiles of the figures' strips.
namespace pose {
inline constexpr int stand = 1;
inline constexpr int beaten = 7;
inline constexpr int cheer = 12;
inline constexpr int gesture = 13;
inline constexpr int flourish = 14;
inline constexpr int crouch = 15;
inline constexpr int fromBehind = 19;
inline constexpr int ready = 25;
inline constexpr int windUp = 27;
inline constexpr int thrown = 29;

inline constexpr int catDown = 1;
inline constexpr int catDownLeft = 4;
inline constexpr int catDownRight = 10;
inline constexpr int catRight = 13;
inline constexpr int catUpRight = 22;
}  // namespace pose

/// The hall in which an event plays, with its cast.
class EventStage : public HomePart {
public:
    static constexpr engine::Vec2 usualShadow{-0.1f, 0.2f};

    using HomePart::HomePart;

    /// Puts up the event's hall, and those who are in it from the start.
    void build(EventId event);
    void strike();

    Actor addActor(const std::string& strip, engine::Vec2 position, float scale = figureScale);
    /// One of the figures that are wider than the heroes, and stand a little to the left of their position.
    Actor addGiant(const std::string& strip, engine::Vec2 position, float scale = figureScale);
    Actor addCat(engine::Vec2 position);
    /// Shows a node in front of the cast.
    void addInFront(engine::Node& node);
    /// Those on the stage who can be seen.
    std::vector<const engine::Node*> figuresInView() const;
    /// The figures in view, and the hall's sign, which the balloons keep clear of.
    std::vector<Obstacle> obstacles() const;

    /// The flash and chime in which someone comes or goes.
    void showMagicBurst(engine::Vec2 position, float scale = 0.5f, float seconds = 2.5f);
    /// The circle that takes everyone away, and whites the screen out.
    void showMagicCircle();

    Cast cast;

private:
    void buildCastle(EventId event);
    void buildCastleAfterWarp(EventId event);
    void buildHeaven(EventId event);
    void buildPalace(EventId event);

    ExSprite* addHall(const char* backdrop, const char* sign);
    void addHousehold(EventId event);
    void addMarchers(int count);
    void idleAfter(float seconds, Actor actor);
    engine::Node* addMagic(const char* script, engine::Vec2 position, float scale);

    engine::Node* castle = nullptr;  ///< the parent of all that is on the stage
    engine::Node* floor_ = nullptr;  ///< the parent of the cast
    ExSprite* sign_ = nullptr;
};
