#pragma once

#include <set>
#include <vector>

#include "Classes/home/MenuScene.h"
#include "Classes/home/town/Shops.h"
#include "tools/bot/Fighter.h"

namespace bot {

inline MenuScene& home() {
    return *MenuScene::sharedScene();
}

/// The third arena has one more, who waits until the last area has been cleared at every rank.
inline constexpr EnumTable<Town, int, 3> challengersIn{10, 11, 10};

inline std::string arenaName(Town town) {
    return "arena " + std::to_string(toInt(town) + 1);
}

/// Finds its way about the home scene, and sits through whatever the story puts in that way.
class Navigator {
public:
    explicit Navigator(Hands& hands) : hands_(hands) {}

    /// From the title to the end of the battle that a new game begins with.
    Outcome playFirstBattle();
    /// Plays a stage at its first rank, once there is the stamina for it.
    Outcome playStage(const Stage& stage);
    Outcome playArena(Town town);

    void openTab(Tab tab);
    void travelTo(Town town);
    void buy(Shop shop, const ListViewItem& ware);
    /// Both count their slots from 0.
    void equipWeapon(int slot, const ListViewItem& owned);
    void equipArmour(int slot, const ListViewItem& owned);
    void takeAlong(const ListViewItem& buddy);
    void playAs(CharacterId character);

    /// Lets every event play that is waiting for a visit to the town.
    void catchUpOnStory();

    const std::set<EventId>& eventsSeen() const { return eventsSeen_; }
    /// The battles that the events have led into.
    const std::vector<Outcome>& duels() const { return duels_; }

private:
    /// Reads on and closes boxes until the page's own buttons answer again.
    void settle();
    void readOn();
    /// Presses until it has the wanted effect, since a notice or an event may take the tap for itself.
    void pressUntil(HomeTag tag, const std::function<bool()>& done);
    void choose(const ListViewItem& row);
    Outcome playComingBattle();

    Hands& hands_;
    std::set<EventId> eventsSeen_;
    std::vector<Outcome> duels_;
};

}  // namespace bot
