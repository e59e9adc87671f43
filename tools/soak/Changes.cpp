#include "tools/soak/Changes.h"

#include <stdexcept>

#include "Classes/battle/WeaponButton.h"
#include "engine/base/Log.h"
#include "tools/bot/Hands.h"
#include "tools/soak/StartingSave.h"
#include "tools/soak/WayHome.h"

namespace soak {
namespace {

using bot::Hands;
using bot::isIn;

constexpr int patience = Hands::beatsIn(300);

void waitFor(Hands& hands, SceneId scene) {
    hands.repeat(
        "reach the next scene", patience, [scene] { return isIn(scene); }, [&] { hands.rest(); });
}

/// The hero's knife fells anything, the road is short and has a new weapon on it, and the one potion is the last of its
/// stack.
void startAtHome(Driver& game) {
    game.sql("UPDATE INFO SET STAGE = 12, EVENT1_FLG = 2, GOLD = 1000, LEVEL = 3");
    game.sql("UPDATE ITEM SET KOUGEKI = 99999, TAIKYU = 9999, BP = 0, GEJI_SPEED = 300 WHERE ID = 1");
    game.sql("UPDATE MOTIMONO SET LEVEL = 1 WHERE ITEM_ID = 171");
    game.sql("UPDATE STAGE SET KYORI = 2 WHERE STAGE = 12");
    game.sql("UPDATE MON SET ITEM_ID = 21, ITEM_ID2 = 21, ITEM_ENCOUNT = 99, ITEM_ENCOUNT2 = 99 WHERE STAGE = 12");
    markHelpAsSeen(game);
    game.start();
    goHome(game);
}

void startFirstTime(Driver& game) {
    try {
        game.start();
    } catch (const std::runtime_error& refusal) {
        engine::log("%s", refusal.what());  // as the game tells a player whose disk fails
    }
}

void chooseWare(Driver& game) {
    startAtHome(game);
    Hands hands(game);
    hands.press(Tab::Town);
    hands.press(HomeTag::BtnShoten1);
    game.wait(1);
    hands.tapRow("Wooden Arrow");
}

void pay(Driver& game) {
    Hands(game).press(HomeTag::BtnOk);
}

void enterArena(Driver& game) {
    startAtHome(game);
    Hands hands(game);
    hands.press(Tab::Arena);
    hands.press(HomeTag::BtnTogijo);
    waitFor(hands, SceneId::Battle);
}

void fightOutArena(Driver& game) {
    Hands hands(game);
    hands.repeat(
        "end the run", patience, [] { return isIn(SceneId::Home); }, [&] { hands.pressFirstOf(BattleTag::Buki1); });
}

/// Up to the first throw, when the stage's stamina has been paid.
void enterStage(Driver& game) {
    startAtHome(game);
    Hands hands(game);
    hands.press(HomeTag::StageIcon, 2);
    game.wait(1);
    hands.press(HomeTag::BtnLevel1);
    waitFor(hands, SceneId::Battle);
    hands.repeat(
        "reach the fight", patience, [&] { return hands.sees(BattleTag::Buki1); }, [&] { game.wait(0.1); });
}

/// The result is stored before it is shown, and leaving stores nothing more.
void winStage(Driver& game) {
    Hands hands(game);
    hands.repeat(
        "reach the results", patience, [&] { return hands.sees(BattleTag::BtnTettai); },
        [&] { hands.pressFirstOf(BattleTag::Buki3, BattleTag::Buki1); });
    hands.press(BattleTag::BtnTettai);
    waitFor(hands, SceneId::Home);
}

/// The first event is due, and it brings gold.
void dueAtTitle(Driver& game) {
    game.sql("UPDATE INFO SET STAGE = 12, EVENT1_FLG = 1, GOLD = 0");
    markHelpAsSeen(game);
    game.start();
    game.wait(3);
}

void openHome(Driver& game) {
    game.tap({568, 320});
    Hands hands(game);
    waitFor(hands, SceneId::Home);
    game.wait(1);
}

/// Another event, which brings gems, falls due while the player is in town.
void dueInTown(Driver& game) {
    startAtHome(game);
    Hands(game).press(Tab::Town);
    game.sql("UPDATE INFO SET EVENT2_FLG = 1");
    BaseData::shared()->currentInfo->event2Flg = EventState::Pending;
}

/// Any button in town stages the event.
void enterShop(Driver& game) {
    Hands(game).press(HomeTag::BtnShoten1);
    game.wait(1);
}

constexpr Change changes[] = {
    {.name = "start", .approach = [](Driver&) {}, .make = startFirstTime},
    {.name = "trade", .approach = chooseWare, .make = pay},
    {.name = "arena", .approach = enterArena, .make = fightOutArena},
    {.name = "battle", .approach = enterStage, .make = winStage},
    {.name = "event", .approach = dueAtTitle, .make = openHome},
    {.name = "event-in-town", .approach = dueInTown, .make = enterShop},
};

}  // namespace

const Change& changeNamed(const std::string& name) {
    for (const Change& change : changes) {
        if (change.name == name) return change;
    }
    throw std::runtime_error("no change is called " + name);
}

}  // namespace soak
