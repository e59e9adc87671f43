#pragma once

#include <functional>
#include <string>

#include "Classes/common/Enums.h"
#include "Classes/data/BaseData.h"
#include "Classes/home/HomeTag.h"
#include "Classes/toolkit/ResourceUtil.h"

class MenuScene;

/// The local z orders of the scene's own children.
namespace home_layer {
inline constexpr int backdrop = 0;
inline constexpr int bottomBar = 1;
inline constexpr int page = 10;
inline constexpr int listPanel = 19;
inline constexpr int tabBar = 32;
inline constexpr int veil = 60;
}  // namespace home_layer

/// The global z order of scenery, which is drawn before everything else.
inline constexpr float sceneryDepth = -1;

inline constexpr float figureScale = 2.7f;

/// The dark brown of everything written on the list panel.
inline constexpr engine::Color panelInk{64, 16, 4};

namespace anchor {
inline constexpr engine::Vec2 centre{0.5f, 0.5f};
inline constexpr engine::Vec2 bottomCentre{0.5f, 0};
inline constexpr engine::Vec2 bottomRight{1, 0};
inline constexpr engine::Vec2 middleLeft{0, 0.5f};
inline constexpr engine::Vec2 topLeft{0, 1};
}  // namespace anchor

struct TextStyle {
    int size;
    FontType font = FontType::RoundedMplus;
    bool shadow = false;
    engine::Vec2 anchor{};
    engine::Color color = engine::white;
    int z = 0;
};

/// White with a shadow: the usual text over a picture.
constexpr TextStyle captionStyle(int size, engine::Vec2 anchor = {}) {
    return {.size = size, .shadow = true, .anchor = anchor};
}

/// Base of the pages, panels and players that the home scene owns. They live exactly as long as the scene, so their
/// timers may capture `this`.
class HomePart {
public:
    explicit HomePart(MenuScene& scene);
    HomePart(const HomePart&) = delete;
    HomePart& operator=(const HomePart&) = delete;
    virtual ~HomePart() = default;

protected:
    // Each of these makes a node through the resource manager and adds it to `parent`. None gives null.

    ExSprite* addSprite(engine::Node& parent, const std::string& frame, engine::Vec2 position = {}, int z = 0);
    /// The button is registered, and so takes taps whenever it is on screen and not under a box.
    ButtonSprite* addButton(engine::Node& parent, const std::string& frame, HomeTag tag, engine::Vec2 position,
                            int z = 0, const std::string& disabledFrame = {});
    Text* addText(engine::Node& parent, engine::Vec2 position, const TextStyle& style, const std::string& text = {});
    AnimatedSprite* addFigure(engine::Node& parent, const std::string& strip, engine::Vec2 position,
                              float scale = figureScale, int z = 0);
    /// A shadow that follows `figure`, and undoes the scale that the figure has now.
    ExSprite* addShadow(engine::Node& figure, std::uint8_t opacity, engine::Vec2 anchor);
    /// An empty node at the parent's origin, for showing and hiding several nodes as one.
    static engine::Node* addGroup(engine::Node& parent, int z = 0);

    /// Waits and then calls, as an action of the scene.
    void after(float seconds, std::function<void()> callback);
    /// No button answers until that much time has passed.
    void holdInputFor(float seconds);

    MenuScene& scene_;
    ResourceUtil& resourceUtil;
    BaseData& baseData;
    Info& info;
};

/// The name of a character's tile strip.
std::string characterStrip(CharacterId id);
