/*
 * Checks the rules around a fight: how strong opponents are and what they throw, the way through a
 * stage to its boss, and what a win brings in rewards, mastery, levels and newly opened stages.
 * The rules work on plain structs built in each test, with loadedDice in place of chance. Tables
 * of cases sit close to the limits, so a shifted threshold shows up as a failing row.
 */
#include <gtest/gtest.h>

#include "Classes/rules/Journey.h"
#include "Classes/rules/Mastery.h"
#include "Classes/rules/Opponents.h"
#include "Classes/rules/Progress.h"
#include "Classes/rules/Rewards.h"
#include "tests/rules/LoadedDice.h"

namespace rules {
namespace {

// The stage is cleared once, five steps long and at level 10; journeys end at that distance and
// rewards are worked out from this row.
Venue stage(int number, StageRank rank = StageRank::Rank1) {
    return {{.stage = number, .rank = rank, .level = 10, .kyori = 5, .clearFlg = 1}};
}

/// Monsters numbered from 0 with these boss grades.
Journey::MonList monsters(std::vector<int> bossGrades) {
    Journey::MonList list;
    // The number is the list size before the monster is added, so it equals the position in the
    // list.
    for (const int boss : bossGrades)
        list.push_back(std::make_shared<Mon>(Mon{.num = static_cast<int>(list.size()), .boss = boss}));
    return list;
}

TEST(Opponents, AreScaledToTheirLevel) {
    Mon mon{.num = 8, .hp = 50, .bp = 20, .tikara = 5, .shubi = 5, .hayasa = 4, .un = 4};
    EXPECT_EQ(opponentLevel({.mode = TogijoMode::Togijo}, mon, 33), 92);
    // In this mode the monster's own number has no say, and the level passed in comes back
    // unchanged.
    EXPECT_EQ(opponentLevel({.mode = TogijoMode::Majo2}, mon, 33), 33);
    setMonStatus(mon, 1);
    // Level 1 already adds to the base values, 50 HP becoming 55, and the current HP is filled to
    // match, so a monster is ready to fight after this call.
    EXPECT_EQ((Stats{mon.nowHp, mon.bp, mon.tikara, mon.shubi, mon.hayasa, mon.un}), (Stats{55, 21, 8, 8, 5, 5}));
}

TEST(Opponents, PressHarderOnLaterStages) {
    // The interval shrinks from stage to stage except at the end: 0.322 seconds on stage 98 is the
    // shortest, and stage 99 goes back up to 0.416.
    const std::pair<int, float> intervals[]{{11, 0.944f}, {78, 0.542f}, {81, 0.474f}, {85, 0.45f}, {86, 0.424f},
                                            {91, 0.384f}, {95, 0.36f},  {98, 0.322f}, {99, 0.416f}};
    for (const auto& [number, seconds] : intervals)
        EXPECT_NEAR(monAttackInterval(stage(number)), seconds, 1e-5) << number;
    EXPECT_NEAR(monGejiStart(stage(51)), 0.902f, 1e-5);
    EXPECT_NEAR(monChargePerTick(stage(99), {}, {.gejiSpeed = 44}), 0.5 / 23.37, 1e-6);
    EXPECT_NEAR(monChargePerTick({.mode = TogijoMode::Togijo3}, {.num = 11}, {.gejiSpeed = 38}), 0.5 / 21.2, 1e-6);
}

TEST(Opponents, UseSkillsByStageRankAndGrade) {
    const struct {
        Venue venue;
        int boss, level;
    } cases[]{
        {stage(47), 4, 1},
        {stage(57), 5, 5},
        {stage(61), 0, 1},
        {stage(61), 1, 5},
        {stage(78), 4, 9},
        {stage(91), 0, 5},
        {stage(91), 1, 9},
        {stage(11, StageRank::Rank4), 0, 5},
        {stage(91, StageRank::Rank4), 0, 9},
        {{.mode = TogijoMode::Togijo}, 4, 1},
        {{.mode = TogijoMode::Togijo2}, 4, 5},
        {{.mode = TogijoMode::Togijo3}, 5, 9},
    };
    // Level 1 is too low for any skill, 5 and 9 open the two steps that chooseSkill knows. The
    // boss grade decides on one and the same stage, 61 giving 1 or 5, and Rank4 lifts even
    // ordinary monsters, to 5 on stage 11 and 9 on stage 91.
    for (const auto& c : cases) EXPECT_EQ(monSkillLevel(c.venue, {.boss = c.boss}), c.level) << "case " << &c - cases;
}

TEST(Opponents, ThrowOnlyWhatIsChargedAndAffordable) {
    Mon mon{.bp = 10,
            .nowBp = 10,
            .bukiItems = {std::make_shared<Item>(Item{.bp = 2}), std::make_shared<Item>(Item{.bp = 8})}};
    // The first weapon, at 0.9, isn't charged, so two draws of 0 are lost on it before 50 falls on
    // the second.
    EXPECT_EQ(chooseMonWeapon(mon, {0.9f, 1}, loadedDice({0, 0, 50})), 1) << "three tries at full BP";
    mon.nowBp = 5;
    // Below full BP a draw comes first that decides whether to throw at all, 50 being the last
    // that does; the next draw picks the weapon.
    EXPECT_EQ(chooseMonWeapon(mon, {1, 1}, loadedDice({50, 0})), 0);
    EXPECT_EQ(chooseMonWeapon(mon, {1, 1}, loadedDice({51, 0})), std::nullopt) << "saves up for the other weapon";
    // The pick falls on the second weapon, which costs 8 BP when there are just 5.
    EXPECT_EQ(chooseMonWeapon(mon, {1, 1}, loadedDice({0, 99})), std::nullopt);
    // Without weapons there is nothing to pick from, and the answer is empty rather than an index.
    EXPECT_EQ(chooseMonWeapon({}, {}, loadedDice({0})), std::nullopt);
}

TEST(Journey, NeverMeetsTheBossEarlyNorStepsOverIt) {
    Journey journey(stage(21), monsters({0, 0, 1}), loadedDice({99}));
    EXPECT_EQ(journey.listedMon()->num, 1);
    // A draw of 99 asks for a double step every time. From 1 it leads to 3, but from 3 it would
    // land on the boss at 5, so it is cut to a single step. The boss is then met from 4.
    for (const auto& [leg, kyori] : {std::pair(Leg::DoubleStep, 3), {Leg::Step, 4}, {Leg::Boss, 5}}) {
        EXPECT_EQ(journey.advance(0, {}), leg);
        EXPECT_EQ(journey.kyori(), kyori);
        // Compares the grade with a bool, which works because the boss in this list has grade 1.
        EXPECT_EQ(journey.listedMon()->boss, leg == Leg::Boss);
    }
    EXPECT_EQ(journey.advance(0, {}), Leg::End);
    EXPECT_TRUE(journey.isOver());
}

TEST(Journey, BringsAtMostOneBonusBox) {
    const struct {
        int draw, chests;
        bool expOnly;
        std::optional<SpecialMonNum> box;
    } cases[]{
        {5, 3, false, SpecialMonNum::TreasureBox},
        {5, 4, false, {}},
        {6, 0, false, SpecialMonNum::XpBox},
        {11, 0, false, SpecialMonNum::GoldBox},
        {14, 0, false, SpecialMonNum::GemBox},
        {14, 0, true, {}},
        {15, 0, false, {}},
    };
    // Boxes share one draw in bands: 5 is still a treasure box, 6 an XP box, 11 gold, 14 gems and
    // 15 nothing. A box that isn't allowed, as with four chests in hand, is not replaced by
    // another kind.
    for (const auto& c : cases) {
        Journey journey(stage(21), monsters({0, 0, 1}), loadedDice({c.draw}));
        journey.advance(c.chests, {.expOnlyFlg = c.expOnly});
        EXPECT_EQ(journey.box(), c.box) << "case " << &c - cases;
        // The same draw would bring the same box again, but a journey has had its one.
        journey.advance(c.chests, {.expOnlyFlg = c.expOnly});
        EXPECT_FALSE(journey.box());
    }
}

TEST(Journey, AvoidsRepeatsAndASecondRoamingBoss) {
    // Each advance draws the step, then monsters: 0 the first, 40 the second, 70 the roaming boss.
    Journey journey(stage(95), monsters({0, 0, 1, 4}), loadedDice({0, /**/ 0, 0, 70, /**/ 0, 40, 70, 70, 0}));
    // With the chests at their cap, the low draws here can't bring a treasure box instead of a
    // monster.
    journey.advance(treasureCap, {});
    EXPECT_EQ(journey.listedMon()->num, 2);
    journey.advance(treasureCap, {});
    // The draws of 70 ask for the roaming boss again; it has been met already, so they are passed
    // over until 0 gives the first monster.
    EXPECT_EQ(journey.listedMon()->num, 0);
}

TEST(Rewards, GrowWithStageLevelAndPerks) {
    const Mon mon{.exp = 14, .gold = 8};
    const Stage row = stage(45).stage;
    const struct {
        Perks perks;
        int exp, gold;
    } cases[]{
        {{}, 280, 81},
        {{.expUpFlg = true, .expOnlyFlg = true}, 1400, 0},
        {{.goldUpFlg = true, .goldOnlyFlg = true}, 0, 405},
        {{.expPerk = true, .goldPerk = true}, 336, 97},
    };
    // The Up flags multiply by five, 280 to 1400 and 81 to 405, and the Only flags set the other
    // reward to 0. The perks add a fifth, with fractions dropped: 81 * 1.2 = 97.2 gives 97.
    for (const auto& c : cases) {
        EXPECT_EQ(std::pair(expReward(mon, row, c.perks), goldReward(mon, row, c.perks)), std::pair(c.exp, c.gold));
    }
    // Draws 0 to 2 win a gem from an ordinary monster; the gem box pays 2 even on the worst draw.
    EXPECT_EQ(rollGems(mon, {}, loadedDice({2})), 1);
    EXPECT_EQ(rollGems(mon, {}, loadedDice({3})), 0);
    EXPECT_EQ(rollGems({.num = toInt(SpecialMonNum::GemBox)}, {}, loadedDice({99})), 2);
    EXPECT_EQ(rollWonLevel(StageRank::Rank1, loadedDice({99})), 3);
    EXPECT_EQ(rollWonLevel(StageRank::Rank4, loadedDice({99})), 9);
}

TEST(Rewards, ChestOddsHaveFloorsAndCaps) {
    const Mon mon{.itemEncount = 30, .itemEncount2 = 1};
    EXPECT_EQ(chestOdds(mon, stage(57).stage, 0, {}), (ChestOdds{20, 1}));
    EXPECT_EQ(chestOdds(mon, stage(61).stage, 0, {.rareTakaraFlg = true}), (ChestOdds{2, 3}));
    // However large the third argument, the odds stop at 50 for a chest and 33 for a rare one.
    EXPECT_EQ(chestOdds(mon, stage(57).stage, 999, {}), (ChestOdds{50, 33}));

    // The rare chest is tried first: 1 misses odds of 1, then 19 is within 20. A draw equal to the
    // odds fails.
    EXPECT_EQ(rollDrop(mon, {20, 1}, 3, loadedDice({1, 19})), Drop::Chest);
    // With four chests in hand even the best draw brings nothing; a boss and the treasure box in
    // the next two lines are exempt.
    EXPECT_EQ(rollDrop(mon, {20, 1}, 4, loadedDice({0})), Drop::Nothing);
    EXPECT_EQ(rollDrop({.boss = 1}, {20, 1}, 4, loadedDice({0})), Drop::RareChest);
    EXPECT_EQ(rollDrop({.num = toInt(SpecialMonNum::TreasureBox)}, {}, 4, loadedDice({99})), Drop::BoxItem);
}

TEST(Mastery, LevelsUpOnceAndDropsTheSurplus) {
    // The points left after a level are lost, not carried over, and level 6 takes no more of them.
    EXPECT_EQ(affectionAfter({5, 25}, 9, {}), (Standing{6, 0}));
    EXPECT_EQ(affectionAfter({6, 0}, 99, {}), (Standing{6, 0}));
    // With the flag 10 counts as 16, so 7 becomes 23. The mastery flag further down doubles
    // instead, 7 to 14.
    EXPECT_EQ(affectionAfter({4, 7}, 10, {.otomoUpFlg = true}), (Standing{4, 23}));
    EXPECT_EQ(masteryAfter({1, 15}, 5, {}), (Standing{2, 0}));
    EXPECT_EQ(masteryAfter({4, 0}, 7, {.jukurenUpFlg = true}), (Standing{4, 14}));
    EXPECT_FALSE(earnsMastery({.stage = 47, .level = 50}, 70));
    EXPECT_TRUE(earnsMastery({.stage = 51, .level = 50}, 700));
}

TEST(Progress, ExperiencePaysForSeveralLevelsAndSaturatesAtTheCap) {
    std::vector<std::shared_ptr<Exp>> table;
    // The table runs to level 1000, one past the cap, so it is the cap and not a missing entry
    // that stops the hero at 999.
    for (int level = 1; level <= 1000; ++level) table.push_back(std::make_shared<Exp>(Exp{level, 10}));
    Info info{.level = 1, .exp = 5};
    EXPECT_TRUE(gainExp(info, 29, table));
    // 5 + 29 = 34 pays for three levels at 10 each and leaves 4.
    EXPECT_EQ(std::pair(info.level, info.exp), std::pair(4, 4));

    info.level = 998;
    // One level is gained and about two billion points remain. The next gain would overflow an
    // int, so it has to stop at the largest value, and it returns false because no level was
    // gained.
    EXPECT_TRUE(gainExp(info, 2'000'000'000, table));
    EXPECT_FALSE(gainExp(info, 2'000'000'000, table));
    EXPECT_EQ(std::pair(info.level, info.exp), std::pair(999, std::numeric_limits<int>::max()));
}

TEST(Progress, AFirstClearOpensTheNextStageAndAtRankOneItsStory) {
    const struct {
        int cleared;
        StageRank rank;
        int before, after, event;
    } cases[]{
        {14, StageRank::Rank1, 14, 15, 0}, {15, StageRank::Rank1, 15, 21, 2},  {15, StageRank::Rank2, 33, 33, 0},
        {78, StageRank::Rank1, 78, 78, 8}, {99, StageRank::Rank1, 99, 99, 13},
    };
    // The next stage isn't always the next number: 15 leads to 21, while 78 and 99 open nothing
    // further. A clear at Rank2 leaves both the stage and the story alone.
    for (const auto& c : cases) {
        Info info{.stage = c.before};
        Stage row{.stage = c.cleared, .rank = c.rank};
        recordFirstClear(info, row);
        EXPECT_EQ(info.stage, c.after);
        // Goes through all the events to make sure that no other one is pending; 0 in the table
        // stands for none at all.
        for (int event = 1; event <= 15; ++event)
            EXPECT_EQ(info.eventFlg(event) == EventState::Pending, event == c.event);
    }
}

}  // namespace
}  // namespace rules
