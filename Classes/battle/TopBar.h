#pragma once

#include "Classes/battle/Canvas.h"

namespace battle {

/// A running total with its icon. It counts at once, while the label waits for the coins to arrive.
class RewardCounter {
public:
    RewardCounter(const Canvas& canvas, const char* icon, Vec2 position, float iconScale, float labelOffset);

    int total() const { return total_; }
    void add(int amount, float labelDelay);
    Vec2 iconPosition() const { return icon_->getPosition(); }
    void shiftLeft(float distance);

private:
    ExSprite* icon_;
    BitmapText* label_;
    int total_ = 0;
};

/// The top of a stage's screen: what has been won so far, and the ship on its road to the boss.
class TopBar {
public:
    explicit TopBar(const Canvas& canvas);

    void addExp(int amount, float labelDelay);

    void sailIn();
    void sail(int steps, int stageLength);
    void fadeBossMark();
    void removeRoad();

    RewardCounter exp;
    RewardCounter gold;
    RewardCounter juel;
    RewardCounter takara;

private:
    ExSprite* loadSprite_;
    ExSprite* bosuSprite_;
    ExSprite* huneSprite_;
};

}  // namespace battle
