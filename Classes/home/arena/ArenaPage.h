#pragma once

#include "Classes/data/Daos.h"
#include "Classes/home/Page.h"

namespace rules {
struct ArenaPrize;
}

/// "You beat 3 people.", or "1 person" for one.
std::string winsLine(int wins);

/// The fifth tab: the current town's arena, where wins in a row earn prizes.
class ArenaPage : public Page {
public:
    using Page::Page;

    void showMenu5();
    void onClickMenu5(ButtonSprite& button);
    void onEnter() override;

    /// Has the clerk welcome the player, in place of any word on the last run.
    void greet();
    /// Announces the run that has just ended, and stores a new record with its prizes.
    void settleRun();
    /// What that run won, in order, for the reveal.
    const RecordList<Item>& prizes() const { return arenaPrizes; }
    /// The clerk's balloon, which stands down while the card of the reveal would hide its words.
    void showBalloon(bool shown) { balloonText->getParent()->setVisible(shown); }

private:
    void showArena(const char* clerk);
    void showStars();
    void showPlayer();
    void say(const std::string& message);
    /// Awards the prizes of a new record, and stores them with it. False if that fails, and nothing is won.
    bool storeRecord(int wins);
    void award(const rules::ArenaPrize& prize);

    Town town_ = Town::Town1;  ///< whose arena is on the page
    ExSprite* togijoBack = nullptr;
    AnimatedSprite* arenaClerk = nullptr;
    AnimatedSprite* townPlayer = nullptr;
    Text* balloonText = nullptr;
    RecordList<Item> arenaPrizes;
};
