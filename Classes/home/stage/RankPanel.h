#pragma once

#include <array>
#include <vector>

#include "Classes/home/HomePart.h"

/// Slides in for a picked stage, and offers those of its ranks that are open.
class RankPanel : public HomePart {
public:
    /// From `open` until the panel takes taps.
    static constexpr float openingSeconds = 0.3f;

    RankPanel(MenuScene& scene, engine::Node& page);

    void open(int stage);
    void close() { levelBack->setVisible(false); }
    /// Where the panel comes to rest.
    engine::Rect area() const;
    /// The stamina that the stage last opened costs.
    int cost() const { return selectedStageRow.kodoP; }

private:
    struct RankButton {
        ButtonSprite* button;
        ExSprite* star;  ///< for a clear at this rank
    };

    void buildTexts();
    void buildButtons();
    void showRank(const Stage& row);
    void slideIn();

    ExSprite* levelBack;
    Text* stageNumberText = nullptr;
    Text* costValueText = nullptr;
    std::array<RankButton, toInt(StageRank::Rank4)> ranks_{};
    std::vector<engine::Node*> contents_;
    Stage selectedStageRow;  ///< its first rank, which costs what all four do
};
