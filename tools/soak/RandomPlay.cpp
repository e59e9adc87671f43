/*
 * Plays the game with random input, starting from a save that the seed picks, and throws at the
 * first fault noticed. Each turn gives one weighted input, lets some frames pass and notes what is
 * on the screen. At fixed intervals the scene is also drawn, and the player goes home so that the
 * save can be searched for impossible rows. A single Chance feeds all of these choices, so an
 * extra draw from it, or a changed order of draws, alters the rest of the run for a given seed.
 */
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Classes/battle/WeaponButton.h"
#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/widgets/EditBox.h"
#include "tests/support/TempDirectory.h"
#include "tools/bot/Hands.h"
#include "tools/soak/Soak.h"
#include "tools/soak/StartingSave.h"
#include "tools/soak/WayHome.h"

namespace soak {
namespace {

using bot::isIn;

constexpr int inputsBetweenCheckUps = 500;
constexpr int inputsBetweenDrawings = 4;

constexpr const char* typings[] = {
    "a",    "Zoë", " ",        "ゆうしゃ", "'; DROP TABLE INFO; --",
    "%s%n", "\n",  "\xff\xc3", "😀",        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

/// No save should give a row to any of these.
constexpr const char* absurdities[] = {
    "SELECT 1 FROM INFO WHERE min(GOLD, JUEL, EXP, KODO_P) < 0",
    "SELECT 1 FROM INFO WHERE STAGE NOT IN (SELECT STAGE FROM STAGE) OR PLAYER_ID NOT IN (SELECT ID FROM PLAYER)",
    "SELECT 1 FROM MOTIMONO WHERE ITEM_ID NOT IN (SELECT ID FROM ITEM)",
    "SELECT 1 FROM SOUBI WHERE BUKI1_MOTIMONO_ID NOT IN (SELECT ID FROM MOTIMONO UNION SELECT 0)",
};

/// Whether the button throws away what has been reached: it breaks off a fight, or turns to another page.
bool leadsAway(const Look::Button& button) {
    // Outside a battle, tags up to tabCount are taken for the page tabs. In a battle, BtnTettai
    // counts only during a pause.
    if (!isIn(SceneId::Battle)) return button.tag <= tabCount;
    const bool retreats = button.tag == toInt(BattleTag::BtnTettai) && BaseData::shared()->battlePaused;
    return retreats || button.tag == toInt(BattleTag::BtnStop);
}

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : chance_(seed) {
        constexpr std::uint32_t eras = 3;
        // Six seeds in a row cover each era with both settings: seed 4 gives 4 / 3 = 1, which is
        // odd and so "true", and 4 % 3 = 1, the middle era. The variable is set before the first
        // Driver exists.
        setenv("VANDREL_ANDROID7", seed / eras % 2 == 0 ? "false" : "true", 1);
        openSave();
        inventSave(*game_, static_cast<Era>(seed % eras), chance_);
        game_->start();
    }

    Tally play(int inputs) {
        for (int given = 1; given <= inputs; ++given) {
            giveInput();
            if (given % inputsBetweenDrawings == 0) draw();
            // The last input is followed by a check-up too, so 1200 inputs have them after 500,
            // 1000 and 1200, and a short run still gets one.
            if (given % inputsBetweenCheckUps == 0 || given == inputs) checkUp();
            for (const std::string& name : engine::takeMissing()) throw std::runtime_error("missing asset " + name);
        }
        tally_["inputs"] = inputs;
        return tally_;
    }

private:
    struct Move {
        const char* name;
        int weight;
        void (RandomPlayer::*make)();
    };

    void giveInput() {
        // The weights add up to 2000, so a relaunch has a share of 1 in 2000. Moves of the same
        // name share one count in the tally.
        static constexpr Move moves[] = {
            {"taps", 1200, &RandomPlayer::tapButton},      {"taps", 440, &RandomPlayer::tapAnywhere},
            {"drags", 100, &RandomPlayer::drag},           {"drags", 100, &RandomPlayer::pressAndLinger},
            {"wheel-turns", 40, &RandomPlayer::turnWheel}, {"keys", 50, &RandomPlayer::pressKey},
            {"typings", 50, &RandomPlayer::type},          {"backgroundings", 19, &RandomPlayer::leaveAndComeBack},
            {"relaunches", 1, &RandomPlayer::relaunch},
        };
        static constexpr Move typing{"typings", 0, &RandomPlayer::type};
        // A focused edit box gets text a third of the time, where the weights alone would give it
        // 50 in 2000.
        const Move& move = engine::EditBox::focused() && chance_.oneIn(3) ? typing : chance_.byWeight(moves);
        (this->*move.make)();
        ++tally_[move.name];
        dawdle();
        noteSights();
    }

    /// Counts what shows how deep the play has got, each time that it begins.
    void noteSights() {
        const bool fighting = isIn(SceneId::Battle);
        const MenuScene* home = MenuScene::sharedScene();
        const std::pair<const char*, bool> sights[] = {
            {"battles", fighting},
            {"stages-fought-out",
             fighting && !BaseData::shared()->battlePaused && bot::Hands(*game_).sees(BattleTag::BtnTettai)},
            {"story-events", home && home->pendingEventId != EventId::None},
        };
        for (const auto& [name, seen] : sights) {
            // The exchange must come first, since it has to store the new state even when nothing
            // is seen. Only a change from unseen to seen counts: no, yes, yes, no, yes adds 2.
            if (!std::exchange(inSight_[name], seen) && seen) ++tally_[name];
        }
    }

    /// Often not at all, since it is the second tap in the same moment that a game forgets to expect.
    void dawdle() {
        constexpr int longestFrames[] = {0, 0, 3, 10, 30, 60};
        for (int frames = chance_.between(0, chance_.among(longestFrames)); frames > 0; --frames) game_->step();
    }

    static engine::Input& input() { return engine::director().input(); }

    engine::Vec2 pointIn(const engine::Rect& rect) {
        // The fraction runs from 0.001 to 0.999, which keeps the point off the edges: a rect 200
        // wide at x = 100 gives 100.2 to 299.8.
        const auto fraction = [this] { return static_cast<float>(chance_.between(1, 999)) / 1000; };
        return {rect.x + rect.width * fraction(), rect.y + rect.height * fraction()};
    }

    engine::Vec2 anyPoint() { return pointIn({0, 0, screenWidth, screenHeight}); }

    engine::Vec2 pointOnAnyButton() {
        std::vector<Look::Button> buttons = lookAtButtons(engine::director());
        // A page of one button, as the arena's is, would otherwise hold the player for good.
        const int staysFor = isIn(SceneId::Battle) ? 20 : buttons.size() > tabCount + 1 ? 4 : 1;
        if (!chance_.oneIn(staysFor)) std::erase_if(buttons, leadsAway);
        return buttons.empty() ? anyPoint() : pointIn(chance_.among(buttons).rect);
    }

    void tapButton() { game_->tap(pointOnAnyButton()); }
    void tapAnywhere() { game_->tap(anyPoint()); }

    void drag() {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and a seed has to give the same drag with any compiler.
        const engine::Vec2 from = anyPoint();
        game_->drag(from, anyPoint());
    }

    /// The screen may change under the finger, which then lifts where it is or flings.
    void pressAndLinger() {
        engine::Vec2 finger = chance_.oneIn(2) ? pointOnAnyButton() : anyPoint();
        input().touchDown(finger);
        dawdle();
        // The game can go to the background with the finger still down, and the touch then ends
        // only after the return.
        if (chance_.oneIn(20)) leaveAndComeBack();
        for (int strokes = chance_.between(0, 3); strokes > 0; --strokes) {
            // The box is centred on the finger, so each stroke goes at most 20 sideways and 100 up
            // or down: from (300, 400) to x 280 to 320 and y 300 to 500.
            finger = pointIn({finger.x - 20, finger.y - 100, 40, 200});
            input().touchMove(finger);
            game_->step();
        }
        input().touchUp(finger);
    }

    void turnWheel() {
        const engine::Vec2 point = anyPoint();
        input().scroll(point, static_cast<float>(chance_.between(-10, 10)));
    }

    void pressKey() {
        const auto key = static_cast<engine::Key>(chance_.between(0, toInt(engine::Key::Space)));
        input().keyDown(key);
        input().keyUp(key);
    }

    void type() { input().type(chance_.among(typings)); }

    void leaveAndComeBack() {
        constexpr int absences[] = {0, 1, 70, 600};
        game_->background();
        game_->wait(chance_.among(absences));
        game_->foreground();
    }

    /// The device's clock may have been set back meanwhile.
    void openSave() {
        constexpr int day = 24 * 60 * 60;
        // The shift adds up over relaunches, from one day back to three days on at each.
        clock_ += chance_.between(-day, 3 * day);
        // emplace destroys the old Driver before it builds the next, so two never have the save
        // open at once.
        game_.emplace(Driver::Options{save_.path(), chance_.between(0, 1'000'000), clock_});
    }

    void relaunch() {
        openSave();
        game_->start();
    }

    void draw() {
        // The list is thrown away; walking the trees to fill it is what gets exercised.
        engine::DrawList list;
        list.addTree(*engine::director().runningScene(), screenHeight);
        list.addTree(engine::director().overlay(), screenHeight);
    }

    void checkUp() {
        // This throws if the player is stuck, so the tally counts only the times that the map was
        // reached.
        goHome(*game_);
        ++tally_["ways-home"];
        for (const std::string query : absurdities) {
            if (!game_->sql(query).empty()) throw std::runtime_error("the save has rows for " + query);
        }
    }

    Chance chance_;
    TempDirectory save_;
    std::int64_t clock_ = 1'700'000'000;
    std::optional<Driver> game_;
    Tally tally_;
    std::map<std::string, bool> inSight_;
};

}  // namespace

Tally playAtRandom(std::uint32_t seed, int inputs) {
    return RandomPlayer(seed).play(inputs);
}

}  // namespace soak
