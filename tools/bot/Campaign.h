#pragma once

#include <ostream>

#include "tools/bot/Outfitter.h"

namespace bot {

/// How the hero keeps up. The level starts from a battle's par, which is the level of its foes, and rises after
/// defeats.
struct Regimen {
    /// Gives up the levels that earlier battles needed, so that each is measured by itself.
    bool afresh = false;
    /// Masters every character for the last three areas, whose bosses count on what that adds to the stats.
    bool practises = true;
};

/// The way through the whole game. It prints a line for each battle that it has to win.
class Campaign {
public:
    Campaign(Driver& game, Regimen regimen, std::ostream& out);

    /// From the title of a new game to the end of the last event.
    void play();

    const Navigator& navigator() const { return navigator_; }

private:
    struct Challenge {
        std::string name;
        int par;
        std::function<Outcome()> attempt;
    };
    struct ArenaGoal;

    void masterCharacters();
    void clearStage(const Stage& stage);
    void winInArena(const ArenaGoal& goal);
    void overcome(const Challenge& challenge);
    void printLine(const std::string& battle, int par, int level, const std::vector<Outcome>& outcomes);

    Hands hands_;
    Navigator navigator_{hands_};
    Outfitter outfitter_{navigator_};
    Regimen regimen_;
    std::ostream& out_;
};

}  // namespace bot
