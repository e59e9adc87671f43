#pragma once

#include "Classes/home/HomePart.h"

/// The corner of the town page where the player stands at a shop's desk and its clerk talks.
class ShopInterior : public HomePart {
public:
    static constexpr float walkSeconds = 0.5f;

    ShopInterior(MenuScene& scene, engine::Node& page);

    /// Shows the clerk with this tile strip, and has the player walk up to the desk.
    void walkIn(const std::string& clerk);
    void standAtDesk();
    void walkOut();
    void hide();

    void say(const std::string& text);
    void showPleasedClerk();

private:
    void addClerk(const std::string& strip);
    void addPlayer();

    engine::Node* room_;  ///< filled anew for each visit
    AnimatedSprite* shopClerk = nullptr;
    AnimatedSprite* townPlayer = nullptr;
    ExSprite* clerkBalloon;
    Text* balloonText;
};
