#include <set>
#include <sstream>

#include "Classes/battle/MainScene.h"
#include "Classes/toolkit/BitmapText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/DrawOrder.h"
#include "engine/text/Label.h"
#include "tests/battle/BattleTest.h"

namespace {

struct Fight {
    const char* name;
    int stage;
    StageRank rank = StageRank::Rank1;
    /// Pinned draws bring an enemy buddy along.
    std::optional<std::uint32_t> draws{};
    bool inTheStory = false;
};

void PrintTo(const Fight& fight, std::ostream* out) {
    *out << fight.name;
}

/// The panels round the screen, which every weapon, spark and number passes under.
const std::set<std::string> panelFrames{"pWaku.png",   "pNameBack.png", "eNameBack.png", "btn1.png", "btn2.png",
                                        "btnStop.png", "load.png",      "bosu.png",      "hune.png"};
/// The captions of a throw come and go, and a number that they slide over for a moment is no fault.
const std::set<std::string> captionFrames{"pNameBack.png", "eNameBack.png"};

std::string frameOf(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite ? sprite->getSpriteFrame().name : "";
}

/// One node as it is drawn, with the child of the scene that it belongs to.
struct Drawn {
    const engine::Node* node;
    const engine::Node* top;
    engine::Rect rect;
};

class WhatFlies : public BattleTest, public testing::WithParamInterface<Fight> {
protected:
    enum class Kind { Panel, Caption, Flying, Number, Other };

    std::vector<Drawn> drawn() {
        const engine::Node* scene = MainScene::sharedScene();
        std::vector<Drawn> nodes;
        for (const engine::Placement& placement : order_.arrange(*engine::director().runningScene())) {
            const engine::Node* top = placement.node;
            while (top->getParent() && top->getParent() != scene) top = top->getParent();
            const engine::Size size = placement.node->getContentSize();
            if (placement.node->getOpacity() == 0 || !top->getParent()) continue;
            nodes.push_back({placement.node, top, placement.transform.bounds({0, 0, size.width, size.height})});
        }
        return nodes;
    }

    /// The counters of the top bar are all that is in it when the fight begins.
    void noteCounters() {
        for (const Drawn& each : drawn()) {
            if (each.rect.y >= 590 && !panelFrames.contains(frameOf(*each.top))) counters_.insert(each.top);
        }
    }

    Kind kindOf(const Drawn& each) const {
        const std::string frame = frameOf(*each.top);
        if (captionFrames.contains(frame)) return Kind::Caption;
        if (panelFrames.contains(frame) || counters_.contains(each.top)) return Kind::Panel;
        if (dynamic_cast<const BitmapText*>(each.top)) return Kind::Number;
        const bool coin =
            frame == "exp.png" || frame == "gold.png" || frame == "juel.png" || frame.starts_with("takara");
        if (frame == "kijun.png" || frame.starts_with("effect") || coin ||
            dynamic_cast<const engine::ParticleSystem*>(each.node))
            return Kind::Flying;
        return Kind::Other;
    }

    /// Whatever fault this frame shows, in words.
    std::string faults() {
        const std::vector<Drawn> nodes = drawn();
        std::vector<Kind> kinds;
        for (const Drawn& each : nodes) kinds.push_back(kindOf(each));
        std::ostringstream found;
        for (std::size_t over = 0; over < nodes.size(); ++over) {
            const bool flies = kinds[over] == Kind::Flying || kinds[over] == Kind::Number;
            for (std::size_t under = 0; flies && under < over; ++under) {
                if (kinds[under] != Kind::Panel && kinds[under] != Kind::Caption) continue;
                // A particle's extent is not its node's: it may pass under a panel, never over one.
                const bool particle = dynamic_cast<const engine::ParticleSystem*>(nodes[over].node) != nullptr;
                if (particle || !nodes[over].rect.intersection(nodes[under].rect).empty())
                    found << describe(nodes[over]) << " over " << describe(nodes[under]) << "; ";
            }
        }
        // A number is a label inside its node, and stands where it can be read: over its fighter's head, clear of the
        // panels and of the other numbers.
        std::vector<const Drawn*> numbers;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (kinds[i] == Kind::Number && nodes[i].node != nodes[i].top) numbers.push_back(&nodes[i]);
        }
        for (const Drawn* number : numbers) {
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (kinds[i] == Kind::Panel && !number->rect.intersection(nodes[i].rect).empty())
                    found << describe(*number) << " on " << describe(nodes[i]) << "; ";
            }
            for (const Drawn* other : numbers) {
                if (other < number && !number->rect.intersection(other->rect).empty())
                    found << describe(*number) << " on " << describe(*other) << "; ";
            }
            if (const std::optional<float> head = fighterBelow(nodes, *number); head && number->rect.y < *head)
                found << describe(*number) << " under the head at " << *head << "; ";
        }
        return found.str();
    }

    /// Plays the fight for a minute, throwing whatever is ready, and fails on the first frame of which `faultsNow`
    /// has something to say.
    void play(const std::function<std::string()>& faultsNow) {
        const Fight& fight = GetParam();
        sql("UPDATE INFO SET STAGE = 99, LEVEL = 999");
        sql("UPDATE STAGE SET CLEAR_FLG = 1, KYORI = 2 WHERE STAGE > 10");
        // Strong enough to see the boss within the minute, not so strong that the foes throw nothing.
        sql("UPDATE ITEM SET KOUGEKI = KOUGEKI * 4, BP = 0 WHERE ID IN (1, 2)");
        launch();
        if (fight.draws) pinDraws(*fight.draws);
        state().mahojinEvent = fight.inTheStory;
        enter(fight.stage, fight.rank);
        ASSERT_TRUE(waitUntil([] { return offers(BattleTag::Buki1); }, 10));
        noteCounters();
        std::ignore = fightUntil(
            [&] {
                const std::string found = faultsNow();
                EXPECT_EQ(found, "") << "at " << fight.name;
                return !found.empty() || isHome() || offers(BattleTag::BtnTettai);
            },
            60);
    }

    /// A fighter's own figure, not a ghost or a picture on a panel.
    static bool isFigure(const Drawn& each) {
        const std::string frame = frameOf(*each.node);
        return each.node == each.top && !frame.empty() &&
               (std::isdigit(frame.front()) || (frame.front() == 'p' && std::isdigit(frame[1])));
    }

    /// The top of the figure on the number's side of the screen, if one is standing there.
    static std::optional<float> fighterBelow(const std::vector<Drawn>& nodes, const Drawn& number) {
        constexpr float hop = 20;
        const bool left = number.rect.centre().x < screenCentre.x;
        std::optional<float> top;
        for (const Drawn& each : nodes) {
            if (!isFigure(each) || (each.rect.centre().x < screenCentre.x) != left) continue;
            top = std::max(top.value_or(0), each.rect.maxY() - hop);
        }
        return top;
    }

    static std::string describe(const Drawn& each) {
        std::ostringstream words;
        if (const auto* label = dynamic_cast<const engine::Label*>(each.node)) {
            words << '"' << label->getString() << '"';
        } else {
            const std::string frame = frameOf(*each.node);
            words << (frame.empty() ? "a node" : frame);
        }
        words << " at " << each.rect.x << "," << each.rect.y;
        return words.str();
    }

    std::set<const engine::Node*> counters_;
    engine::DrawOrder order_;
};

TEST_P(WhatFlies, PassesUnderThePanelsAndItsNumbersStandClearOverTheHeads) {
    int numbersSeen = 0;
    int shotsSeen = 0;
    play([&] {
        for (const Drawn& each : drawn()) {
            numbersSeen += kindOf(each) == Kind::Number && each.node != each.top;
            shotsSeen += frameOf(*each.top) == "kijun.png";
        }
        return faults();
    });
    EXPECT_GT(numbersSeen, 0);
    EXPECT_GT(shotsSeen, 0);
}

TEST_P(WhatFlies, HasEachBuddyStandClearBesideItsFighter) {
    play([&] {
        // When a fight is over, a buddy may leap across to change sides.
        if (!offers(BattleTag::Buki1) && !offers(BattleTag::Buki2)) return std::string();
        const std::vector<Drawn> nodes = drawn();
        std::ostringstream found;
        for (const Drawn& buddy : nodes) {
            if (buddy.node != buddy.top || !frameOf(*buddy.node).starts_with("otomo")) continue;
            for (const Drawn& fighter : nodes) {
                if (isFigure(fighter) && !buddy.rect.intersection(fighter.rect).empty())
                    found << describe(buddy) << " on " << describe(fighter) << "; ";
            }
        }
        return found.str();
    });
}

INSTANTIATE_TEST_SUITE_P(Battles, WhatFlies,
                         testing::Values(Fight{"Stage57WithAnEnemyBuddy", 57, StageRank::Rank1, 0},
                                         Fight{"Stage75", 75}, Fight{"Stage84", 84},
                                         Fight{"TheWitch", toInt(TogijoMode::Majo1), StageRank::Rank1, {}, true},
                                         Fight{"TheLastFight", 99, StageRank::Rank4},
                                         Fight{"TheArena", toInt(TogijoMode::Togijo)}),
                         testing::PrintToStringParamName());

}  // namespace
