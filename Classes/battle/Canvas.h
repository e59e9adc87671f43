#pragma once

#include <functional>
#include <string>

#include "Classes/common/Screen.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/actions/Actions.h"

namespace battle {

using engine::Vec2;

/// Where the fighters' feet are.
constexpr float groundY = 116;
constexpr float figureScale = 2.95f;
constexpr std::uint8_t shadowOpacity = 180;
/// The global z-order of the scenery, behind everything else.
constexpr float sceneryPlane = -1;

constexpr Vec2 anchorCentre{0.5f, 0.5f};
constexpr Vec2 anchorFeet{0.5f, 0};
constexpr Vec2 anchorLeft{0, 0.5f};

constexpr int fontSizeStatus = 29;
constexpr int fontSizeText = 32;
constexpr int fontSizeKaiwa = 29;

constexpr const char* numberFont = "number.fnt";
constexpr const char* kaihukuFont = "kaihuku.fnt";
constexpr const char* bpFont = "bp.fnt";
constexpr const char* bpDamageFont = "bpDamage.fnt";

/// The panels round the screen (the status frames, the captions that name a throw, the distance road, the counters of
/// the top bar and the buttons) are drawn over every weapon, spark, glow and number of the fight, and under the
/// covers of the menus, lessons and endings. Nothing else is drawn between the two.
inline constexpr int hudLayer = 26;
inline constexpr int coverLayer = 30;

/// Makes nodes through the scene's resource manager, which owns them until the battle is left, and puts them on a
/// parent. Every part of the battle screen holds one.
class Canvas {
public:
    Canvas(engine::Node& parent, ResourceUtil& util) : parent_(&parent), util_(&util) {}

    engine::Node& parent() const { return *parent_; }
    ResourceUtil& util() const { return *util_; }
    /// The same canvas for the children of `node`.
    Canvas inside(engine::Node* node) const { return {*node, *util_}; }

    template <class Kind>
    Kind* add(Kind* node, Vec2 position, int z) const {
        node->setPosition(position.x, position.y);
        parent_->addChild(node, z);
        return node;
    }

    ExSprite* sprite(const std::string& frame, Vec2 position, int z, float scale = 1) const;
    /// A sprite whose lower edge is at `y`, in the middle of the screen's width.
    ExSprite* centredSprite(const std::string& frame, float y, int z) const;
    /// A sprite whose right edge is `margin` from the screen's.
    ExSprite* rightAlignedSprite(const std::string& frame, float margin, float y, int z) const;
    /// A caption at the screen's right edge, its own height and `margin` above the figure's unscaled picture.
    ExSprite* captionAbove(const std::string& frame, const ExSprite& figure, Vec2 margin, int z) const;
    /// A missing strip is reported, and an empty figure stands in for it.
    AnimatedSprite* figure(const std::string& strip, Vec2 position, int z, float scale) const;
    Text* text(const std::string& words, Vec2 position, int z, int size, FontType font, bool shadow = false) const;
    BitmapText* number(const std::string& digits, const char* font, Vec2 position, int z, float scale = 1) const;
    /// A black rectangle over the whole screen.
    Rectangle* veil(std::uint8_t opacity, int z) const;

    /// The wait is an action of the parent, so it pauses and ends with it.
    void after(float seconds, std::function<void()> step) const { parent_->after(seconds, std::move(step)); }

private:
    engine::Node* parent_;
    ResourceUtil* util_;
};

/// The coloured bar inside a gauge's frame.
Rectangle* addGaugeFill(const Canvas& frame, engine::Rect area, engine::Color color);

/// Floats a caption up, holds it and fades it away.
void riseAndFade(engine::Node* caption, float height, float seconds, float hold);

/// Hops in place now and then, for ever, to catch the eye.
void beckon(engine::Node* node, float height);

/// How a beaten side and the ground under it leave the screen.
engine::ActionPtr sinkAway(float seconds, float easeRate);

/// The warning of the two panels that offer a retreat.
Text* addForfeitWarning(const Canvas& panel, Vec2 position);

}  // namespace battle
