#pragma once

#include <array>

#include "Classes/home/HomePart.h"
#include "Classes/home/stage/Areas.h"

/// The map of one area, with its name, an icon for each stage reached and the arrows to its neighbours.
class AreaMap : public HomePart {
public:
    AreaMap(MenuScene& scene, engine::Node& page);

    /// Shows the area of `stage`, as it looks at that stage.
    void show(int stage);
    /// Changes the look over to that of another stage of the same area.
    void pick(int stage);
    /// Hides the badge of the new stage for as long as something covers a part of it, until the next `show`.
    void giveWayTo(const engine::Rect& cover);

private:
    struct StageIcon {
        ButtonSprite* button;
        ExSprite* star;  ///< for a clear at the highest rank
    };

    void buildIcons(engine::Node& page);
    void showPicture(int stage);
    void setStageIcon(const StageIcon& icon, int stage);
    void showNewBadge(int area);
    bool isCleared(int stage, StageRank rank) const;

    ExSprite* map_;
    ExSprite* stageNameBack;
    Text* stageNameText = nullptr;
    std::array<StageIcon, maxStagesInArea> stageIcons{};
    ExSprite* newBadge = nullptr;
    ButtonSprite* btnLeft = nullptr;
    ButtonSprite* btnRight = nullptr;
};
