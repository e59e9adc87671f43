/*
 * Checks the combat rules as plain functions: choosing a skill, planning a flight, clashes,
 * damage, drains, conditions and recovery. Nothing is left to chance, since loadedDice hands the
 * rules fixed draws; neighbouring draws such as 64 and 65 pin down the exact limit of a chance.
 * Most throws are built by weapon and flightOf, and magic then adjusts the planned copy. The
 * numbered tables print the index of the failing row, taken from its address within the array.
 */
#include <gtest/gtest.h>

#include "Classes/rules/Conditions.h"
#include "Classes/rules/Damage.h"
#include "Classes/rules/Recovery.h"
#include "tests/rules/LoadedDice.h"

namespace rules {
namespace {

// The lane goes in as the number in pattern, and the element is Normal; tests that need another
// element change the copy in the planned flight.
Item weapon(ItemKind kind, Trajectory lane, int kougeki = 20, int taikyu = 5) {
    return {.kind = kind,
            .num = 1,
            .pattern = toInt(lane),
            .kougeki = kougeki,
            .taikyu = taikyu,
            .speed = 100,
            .zokusei = Zokusei::Normal};
}

Flight flightOf(const Item& item, Skill skill = Skill::None, bool byPlayer = true, int index = 0, int draw = 0) {
    return planFlight({item, skill, index, byPlayer}, loadedDice({draw}));
}

// The element and the remaining durability are set after planning, on the flight's own copy. A
// nowTaikyu below taikyu gives a spell that is already partly used up.
Flight magic(int kougeki, int taikyu, int nowTaikyu, bool byPlayer) {
    Flight flight = flightOf(weapon(ItemKind::Mahou, Trajectory::Straight, kougeki, taikyu), Skill::None, byPlayer);
    flight.copy.zokusei = Zokusei::Magic;
    flight.copy.nowTaikyu = nowTaikyu;
    return flight;
}

TEST(Skills, FireByLevelLineAndDraw) {
    // A rate high enough to make the level 5 skill certain, even with a draw of 99. Rows that
    // still yield None with it are therefore barred by level or kind, not by luck.
    const float forced = heroSkillRate(ItemKind::Tanken, {}, false, true);
    const struct {
        ItemKind kind;
        int num, level;
        float rate;
        std::vector<int> draws;
        Skill skill;
    } cases[]{
        {ItemKind::Tanken, 1, 4, forced, {0}, Skill::None},
        {ItemKind::Tanken, 1, 5, 1, {0, 19}, Skill::DoubleThrow},
        {ItemKind::Tanken, 1, 5, 1, {0, 20}, Skill::None},
        {ItemKind::Tanken, 2, 5, 1, {0, 23}, Skill::InterceptingBlade},
        {ItemKind::Tanken, 1, 9, 1, {9}, Skill::TripleThrow},
        {ItemKind::Tanken, 1, 9, 1, {10, 0}, Skill::DoubleThrow},
        {ItemKind::Tanken, 2, 9, forced, {87}, Skill::SingleStrikeBlade},
        {ItemKind::Tanken, 2, 9, forced, {88, 99}, Skill::InterceptingBlade},
        {ItemKind::Ono, 20, 9, 1, {99, 11}, Skill::MeteorThrow},
        {ItemKind::Ono, 20, 9, 1, {11, 12}, Skill::DimensionSlash},
        {ItemKind::Ono, 20, 5, forced, {99}, Skill::DimensionSlash},
        {ItemKind::Mahou, 2, 8, forced, {0}, Skill::None},
        {ItemKind::Mahou, 2, 9, 1, {9}, Skill::ContinuousChant},
        {ItemKind::Enemy, 1, 9, forced, {0}, Skill::None},
    };
    // Levels 5 and 9 are the thresholds. At level 5 a first draw of 0 can't bring Triple Throw,
    // and the second decides: 19 gives Double Throw, 20 nothing. At level 9 and rate 1, a first
    // draw of 9 gives Triple Throw, while 10 passes on to the second draw.
    for (const auto& c : cases) {
        EXPECT_EQ(chooseSkill({.kind = c.kind, .num = c.num}, c.level, c.rate, loadedDice(c.draws)), c.skill)
            << "case " << &c - cases;
    }
}

TEST(Throws, TakeTheirLaneAndTimeFromWeaponAndSkill) {
    const Item sword = weapon(ItemKind::Ken, Trajectory::Arc);
    // Each further star flies 0.6 seconds shorter: 2.4, 1.8, 1.2.
    EXPECT_FLOAT_EQ(flightOf(sword, Skill::TripleStar, true, 0).seconds, 2.4f);
    EXPECT_FLOAT_EQ(flightOf(sword, Skill::TripleStar, true, 1).seconds, 1.8f);
    EXPECT_FLOAT_EQ(flightOf(sword, Skill::TripleStar, true, 2).seconds, 1.2f);
    EXPECT_EQ(planFlight({sword, Skill::None, 0, false, true}, loadedDice({0})).arcHeight, 187);

    const Flight axe = flightOf(weapon(ItemKind::Ono, Trajectory::HighArc, 21), Skill::HighSpeedThrow);
    // The skill overrides the weapon's high arc, and half as much attack again is cut to a whole
    // number: 21 * 1.5 = 31.5 gives 31.
    EXPECT_EQ(std::tuple(axe.lane, axe.seconds, axe.copy.kougeki), std::tuple(Trajectory::Straight, 0.8f, 31));

    const Item arrow = weapon(ItemKind::Ya, Trajectory::Straight, 10, 5);
    // The draw picks the lane in thirds, 0 to 33, 34 to 66 and 67 upwards, whatever lane the arrow
    // has. Attack falls from 10 to 6 and durability from 5 to 3.
    for (const auto& [draw, lane] : {std::pair(33, 1), {34, 2}, {66, 2}, {67, 3}}) {
        const Flight flight = flightOf(arrow, Skill::MultiShot, true, 0, draw);
        EXPECT_EQ(std::tuple(toInt(flight.lane), flight.copy.kougeki, flight.copy.nowTaikyu), std::tuple(lane, 6, 3));
    }
}

TEST(Throws, ClashInOneLaneByElementAndDurability) {
    Flight hero = flightOf(weapon(ItemKind::Tanken, Trajectory::Straight, 20, 5));
    Flight monster = flightOf(weapon(ItemKind::Enemy, Trajectory::Straight, 20, 3), Skill::None, false);
    monster.copy.zokusei = Zokusei::Poison;
    // Normal and Poison do meet, so elements needn't be equal; magic, however, passes both of them
    // by, and so does a weapon in another lane.
    EXPECT_TRUE(canClash(hero, monster));
    EXPECT_FALSE(canClash(flightOf(weapon(ItemKind::Ken, Trajectory::Arc)), monster));
    EXPECT_FALSE(canClash(hero, magic(100, 5, 5, false)));
    EXPECT_FALSE(canClash(magic(100, 5, 5, true), monster));

    // The clash wears down the flights it is given. The hero's 5 less the monster's 3 leaves 2,
    // and the next clash, 2 against 2, breaks both. Swapping or repeating these calls would change
    // the outcome.
    EXPECT_EQ(clash(hero, monster), ClashOutcome::HeroSurvives);
    monster.copy.nowTaikyu = 2;
    EXPECT_EQ(clash(hero, monster), ClashOutcome::BothBreak);
}

TEST(Damage, FollowsEachSidesChain) {
    const Player player{.tikara = 30, .shubi = 20};
    const Mon mon{.nowHp = 500, .tikara = 40, .shubi = 25};
    const Item sword = weapon(ItemKind::Ken, Trajectory::Arc);
    Flight wornBlade = flightOf(sword, Skill::InterceptingBlade);
    // One point below full durability is enough: the same skill does 24 when fresh and 72 when
    // worn.
    --wornBlade.copy.nowTaikyu;
    const Flight buddyThrow = planFlight({sword, Skill::None, 0, true, true}, loadedDice({0}));

    const struct {
        Flight flight;
        Perks perks;
        int damage;
    } cases[]{
        {flightOf(sword), {}, 24},
        {flightOf(sword), {.kenPerk = true}, 28},
        {flightOf(sword), {.powerDoubleFlg = true, .kenPerk = true}, 56},
        {flightOf(sword), {.jotaiAttackFlg = true}, 72},
        {buddyThrow, {.kenPerk = true}, 48},
        {flightOf(sword, Skill::InterceptingBlade), {}, 24},
        {wornBlade, {}, 72},
        {flightOf(sword, Skill::SingleStrikeBlade), {}, 500},
        {flightOf(sword, Skill::ThunderArrow), {}, 48},
        {magic(140, 30, 30, true), {.powerDoubleFlg = true, .mahouPerk = true}, 42},
        {magic(140, 30, 30, true), {.mahouUpFlg = true, .mahouDoubleFlg = true}, 92},
        {magic(140, 30, 12, true), {.mahouKeepFlg = true}, 126},
        {flightOf(sword, Skill::SingleStrikeBlade, false), {.powerDoubleFlg = true}, 60},
        {flightOf(sword, Skill::None, false), {.damageCutRate = 25, .damageCutFlg = true}, 30},
        {magic(100, 20, 20, false), {.mahouGuardPerk = true}, 13},
        {magic(100, 20, 20, false), {.mahouGuardFlg = true, .mahouGuardPerk = true}, 6},
    };
    // Fractions are dropped between the steps of the chain: 24 * 1.2 = 28.8 becomes 28, and
    // doubling gives 56, where a single rounding at the end would give 57. Likewise the guarded 13
    // is halved to 6. Single Strike Blade takes all 500 HP of the monster here, but from a monster
    // it is an ordinary hit of 60.
    for (const auto& c : cases) {
        EXPECT_EQ(damageOf(c.flight, {player, mon, c.perks, buddyPower(30, 4), true}), c.damage)
            << "case " << &c - cases;
    }
    // With these last two flags Single Strike Blade no longer takes the whole 500 HP but does 36,
    // one and a half times the plain 24.
    EXPECT_EQ(damageOf(flightOf(sword, Skill::SingleStrikeBlade), {player, mon, {}, 0, false, true}), 36);
    // A monster with no HP left takes 0, even though it has no defence either.
    EXPECT_EQ(damageOf(flightOf(sword), {player, Mon{}, {}}), 0);
}

TEST(Damage, DrainSkillsReplaceDrainPerks) {
    const Perks perks{.hpDrainRate = 3, .hpDrainFlg = true};
    // At 3 percent the drain fits rounding to the nearest whole: 10 gives 0.3 and so 0, while 30
    // gives 0.9 and so 1.
    EXPECT_EQ(drainOf(Skill::None, 10, perks).hp, 0);
    EXPECT_EQ(drainOf(Skill::None, 30, perks).hp, 1);
    // Twice the damage and no more; the perk's 1 isn't added on top.
    EXPECT_EQ(drainOf(Skill::HighDrain, 30, perks).hp, 60);
    const Drain spear = drainOf(Skill::BloodySpear, 30, {});
    EXPECT_TRUE(!spear.hp && spear.bp == 30 && spear.laterHp == 30);
}

TEST(Conditions, AreInflictedByChanceUnlessGuarded) {
    EXPECT_EQ(rollMonsterJotai(Skill::PoisonArrow, loadedDice({64})), Jotai::Poison);
    EXPECT_EQ(rollMonsterJotai(Skill::PoisonArrow, loadedDice({65})), Jotai::None);
    EXPECT_EQ(rollHeroJotai(Skill::None, Zokusei::Paralysis, {}, loadedDice({55})), Jotai::Paralysis);
    EXPECT_EQ(rollHeroJotai(Skill::None, Zokusei::Paralysis, {}, loadedDice({56})), Jotai::None);
    // The guard stops the weapon's paralysis but not the poison brought by the skill.
    EXPECT_EQ(rollHeroJotai(Skill::PoisonArrow, Zokusei::Paralysis, {.paralysisGuardFlg = true}, loadedDice({0})),
              Jotai::Poison);
}

TEST(Conditions, WearOffWithinTheirWindow) {
    const struct {
        Sufferer sufferer;
        Jotai jotai;
        int draw, ticks;
    } cases[]{
        {Sufferer::Hero, Jotai::Poison, 14, 10},           {Sufferer::Hero, Jotai::Poison, 15, 15},
        {Sufferer::Hero, Jotai::SkillSeal, 0, 12},         {Sufferer::StillMonster, Jotai::Paralysis, 24, 7},
        {Sufferer::StillMonster, Jotai::Sluggish, 99, 20}, {Sufferer::AnimatedMonster, Jotai::Sluggish, 99, 12},
    };
    // Every check gets fresh dice with the same draw, so the tick count shows when the odds first
    // reach it. A draw of 0 marks the earliest end, 12 ticks for the hero's Skill Seal, and 99 the
    // latest, 20 for a still monster's Sluggish and 12 for an animated one's.
    for (const auto& c : cases) {
        Condition condition(c.sufferer);
        condition.inflict(c.jotai);
        int ticks = 0;
        for (; !condition.wearsOff(loadedDice({c.draw})); ++ticks) condition.age();
        EXPECT_EQ(ticks, c.ticks) << "case " << &c - cases;
    }
}

TEST(Conditions, StartVulnerableAndAnyCureGivesPassingImmunity) {
    // A remedy leaves the condition's own count running: at tick 3 the hero has 103 ticks to go.
    const struct {
        Sufferer sufferer;
        bool remedied;
        int immuneTicks;
    } cases[]{{Sufferer::Hero, false, 6}, {Sufferer::StillMonster, false, 14}, {Sufferer::Hero, true, 103}};
    for (const auto& c : cases) {
        Condition condition(c.sufferer);
        EXPECT_TRUE(condition.isVulnerable());
        condition.inflict(Jotai::Poison);
        for (int tick = 0; tick < 3; ++tick) condition.age();
        // A cure starts a short immunity of its own, 6 ticks for the hero and 14 for a still
        // monster, unlike the remedy.
        c.remedied ? condition.remedy() : condition.cure();
        EXPECT_EQ(condition.jotai(), Jotai::None);
        int ticks = 0;
        for (; !condition.isVulnerable(); ++ticks) {
            EXPECT_EQ(condition.poisonDamage(100, 100), 0);
            condition.age();
        }
        EXPECT_EQ(ticks, c.immuneTicks) << "case " << &c - cases;
    }
}

TEST(Conditions, PoisonBitesEveryFifthTickAndNeverKills) {
    Condition condition(Sufferer::StillMonster);
    condition.inflict(Jotai::Poison);
    std::vector<int> bites;
    for (int hp = 15, tick = 1; tick <= 15; ++tick) {
        condition.age();
        // Asking for the damage changes nothing, so the same question can be put again for the
        // subtraction, as long as hp hasn't changed in between.
        if (const int damage = condition.poisonDamage(hp, 100)) bites.push_back(damage);
        hp -= condition.poisonDamage(hp, 100);
    }
    // Tick 5 takes 10 of the 15 HP. Tick 10 would take the remaining 5 but stops at 4, and at tick
    // 15 the last HP stays, so there is no third bite.
    EXPECT_EQ(bites, (std::vector{10, 4}));
}

TEST(Recovery, SpeedChargesWeaponsAndAPinchHastensBp) {
    const Player player{.hp = 100, .nowHp = 30, .bp = 400, .hayasa = 11};
    // At 0.01 per tick a charge of 1 takes 100 ticks.
    EXPECT_FLOAT_EQ(heroChargePerTick({.gejiSpeed = 50}, player, {.gejiSpeedUp = 5, .gejiPerk = true}), 0.01f);
    EXPECT_FLOAT_EQ(heroBpPerTick(player, {}), 1);
    // 30 of 100 HP already counts as a pinch, and the perk then adds half to the BP gained.
    EXPECT_FLOAT_EQ(heroBpPerTick(player, {.pinchBpPerk = true}), 1.5f);
}

}  // namespace
}  // namespace rules
