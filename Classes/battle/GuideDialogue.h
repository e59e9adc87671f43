#pragma once

#include <span>
#include <vector>

#include "Classes/battle/WeaponButton.h"

namespace battle {

/// What the guide shows along with a line.
enum class Prop {
    None,
    FirstButton,
    SecondButton,
    ThirdButton,
    BpBar,
    CostLabel,
    Trajectories,
    ExpAndGold,
    GemsAndChests
};

struct Page {
    const char* line;
    Prop prop = Prop::None;
};

/// The tutorial's guide and her balloon, over a dimmed screen.
class GuideDialogue {
public:
    GuideDialogue(const Canvas& scene, const std::vector<WeaponButton>& buttons);

    void open(std::span<const Page> pages, bool worried);
    void close();
    bool isOpen() const { return layer_->isVisible(); }

    /// False while a line is still being typed.
    bool awaitsTap() const { return isOpen() && kaiwaNext_->isVisible(); }
    /// False when there is no further page.
    bool turnPage();

private:
    void showPage();
    /// Types the line, and then shows the marker that invites a tap.
    void messagePlay(const char* line);
    void showProp(Prop prop);
    void pointAt(Vec2 position, float rotation);
    void revealIcon(const char* frame, Vec2 position, float delay);

    const std::vector<WeaponButton>& buttons_;
    engine::Ref<engine::Node> layer_;
    Canvas canvas_;
    /// Holds what belongs to one page only.
    Canvas props_;
    ExSprite* hukidashi_;
    ExSprite* kaiwaNext_;
    AnimatedSprite* guideSprite_;
    Text* kaiwaText_;
    /// The page on show and those to come.
    std::span<const Page> kaiwaList_;
};

}  // namespace battle
