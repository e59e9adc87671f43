#pragma once

#include <bitset>
#include <deque>
#include <optional>

#include "Classes/battle/GuideDialogue.h"

namespace battle {

/// The first three come in this order. The others come in any order, once the second is over.
enum class Lesson { Opening = 1, FirstThrow, Clash, WeaponLevel, Rewards, LowHp };

/// The lessons of the first battle, each given once, when what it explains has just happened. It does nothing until
/// `begin`. It never starts or stops the fight itself: the scene asks it whether the fight has to rest.
class Tutorial {
public:
    Tutorial(Canvas canvas, const std::vector<WeaponButton>& buttons) : canvas_(canvas), buttons_(buttons) {}

    /// Gives the first lesson, provided that the two buttons which the lessons make the player press are weapons.
    void begin();
    /// Gives the lesson if it is due, after any that is open or waiting.
    void showKaiwa(Lesson lesson);
    void onHeroHurt(int nowHp);
    void onSceneTouchEvent();
    /// Drops all lessons, for the battle is over.
    void end();

    /// True from when a lesson comes due, a moment before it shows, until it closes.
    bool kaiwaOpen() const { return !waiting_.empty(); }
    bool isShowing() const { return dialogue_ && dialogue_->isOpen(); }
    /// Whether a lesson's text has been typed out, and waits for the tap that moves it on.
    bool awaitsTap() const { return dialogue_ && dialogue_->awaitsTap(); }
    /// Some lessons stop everything in mid-air.
    bool freezesBattle() const { return frozen_; }

    bool allows(BattleTag tag) const;
    bool holdsMonsterBack() const;

private:
    bool isAt(Lesson lesson) const { return tutorialStep_ == toInt(lesson); }
    bool isDue(Lesson lesson) const;
    void open();
    void close();
    void setFrozen(bool frozen);

    Canvas canvas_;
    const std::vector<WeaponButton>& buttons_;
    std::optional<GuideDialogue> dialogue_;
    /// The lesson that the player is being led to; 0 without a tutorial, and above `Lesson::Clash` in free play.
    int tutorialStep_ = 0;
    std::bitset<toInt(Lesson::LowHp) + 1> given_;
    /// The front one is opening or open.
    std::deque<Lesson> waiting_;
    bool frozen_ = false;
    std::vector<engine::Ref<engine::Node>> pausedTargets_;
};

}  // namespace battle
