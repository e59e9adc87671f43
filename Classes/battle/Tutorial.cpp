/*
 * Runs the lessons of the first battle as a queue steered by a step counter. `showKaiwa` admits a
 * lesson that is due and queues it; the first in the queue opens after its script's delay, and
 * taps turn its pages until `onSceneTouchEvent` closes it and opens the next without a delay. The
 * counter also decides which buttons `allows` lets through and when the monster is held back.
 * Input lock and pause are flags in the shared BaseData, so a lesson has to be left through
 * `close`, which sets both anew.
 */
#include "Classes/battle/Tutorial.h"

#include "Classes/data/BaseData.h"
#include "engine/Director.h"

namespace battle {
namespace {

constexpr Page openingPages[]{{"Let's get started!"}, {"Press a Weapon Button to attack.", Prop::FirstButton}};

constexpr Page firstThrowPages[]{
    {"You can attack the enemy\nby throwing weapons."},
    {"Attacking will consume\nyour BP (Battle Points).", Prop::BpBar},
    {"But BP will automatically be\nrestored. And the number next\nto your weapon shows how\nmany BP are consumed.",
     Prop::CostLabel},
    {"Now try pressing this\nWeapon Button.", Prop::SecondButton},
};

// The page with a null text shows its prop alone.
constexpr Page clashPages[]{
    {"Weapons travel on three\ntrajectories."},
    {nullptr, Prop::Trajectories},
    {"If weapons on the same\ntrajectory smash into each\nother, they are destroyed."},
    {"Each weapon has a Durability\nscore, and the weapon with a\nlower score is destroyed."},
    {"If both have the same Durability,\nboth are destroyed."},
    {"Select a weapon to throw that\nbest fits the situation at hand."},
};

constexpr Page weaponLevelPages[]{
    {"After using your weapons a\ncertain number of times,\nthey will level up."},
    {"When a weapon's level increases,\nnew options will be added such\nas [Durability Up], [Consumed BP\nDown], and "
     "[Attack Power Up]."},
    {"Also, a weapon's Secret Skill is\nunlocked at Level 5, and Mystery\nSkill unlocked at Level 9."},
};

constexpr Page rewardPages[]{
    {"When defeating an enemy, you'll\nget      XP (experience points)\nand      G (gold).", Prop::ExpAndGold},
    {"In some rare cases, you can even\nget      Gems and       Chests.", Prop::GemsAndChests},
};

constexpr Page lowHpPages[]{{"Your HP (Health Points) are low."}, {"Better use a Recovery Item.", Prop::ThirdButton}};

struct Script {
    std::span<const Page> pages;
    /// Lets the player see what is about to be explained.
    float delay = 0;
    bool freezes = false;
};

// Indexed by `Lesson`, which counts from 1, so entry 0 is an empty filler. The order must follow
// the enum.
constexpr EnumTable<Lesson, Script, 7> scripts{{{
    {},
    {openingPages, 0},
    {firstThrowPages, 2},
    {clashPages, 0.8f},
    {weaponLevelPages, 1, true},
    {rewardPages, 1.5f, true},
    {lowHpPages, 0.6f},
}}};

constexpr int lowHp = 9;
constexpr int potionId = 171;

}  // namespace

// If this returns early, the step stays 0: no lesson is ever due, `allows` permits everything and
// the monster is not held back.
void Tutorial::begin() {
    if (buttons_.size() < 2 || buttons_[0].isConsumable() || buttons_[1].isConsumable()) return;
    dialogue_.emplace(canvas_, buttons_);
    tutorialStep_ = toInt(Lesson::Opening);
    showKaiwa(Lesson::Opening);
}

// The first three lessons need the step to match exactly, so a clash at step 2 teaches nothing.
// The rest need step 3 or more.
bool Tutorial::isDue(Lesson lesson) const {
    if (given_[toInt(lesson)]) return false;
    return lesson <= Lesson::Clash ? isAt(lesson) : tutorialStep_ >= toInt(Lesson::Clash);
}

void Tutorial::showKaiwa(Lesson lesson) {
    if (!isDue(lesson)) return;
    given_.set(toInt(lesson));
    tutorialStep_ = toInt(lesson);
    waiting_.push_back(lesson);
    // With another lesson ahead of it, this one is opened by the tap that closes its predecessor.
    // Scheduling it here too would open the front one twice.
    if (waiting_.size() > 1) return;
    // The lock starts before the delay, so nothing can be pressed while the lesson is on its way.
    BaseData::shared()->inputLock = true;
    canvas_.after(scripts[lesson].delay, [this] { open(); });
}

void Tutorial::onHeroHurt(int nowHp) {
    // The lesson points at the third button, so it is given only if that button holds the potion
    // and the stack is not used up.
    const bool hasPotion =
        buttons_.size() == 3 && buttons_[2].owned().itemId == potionId && buttons_[2].owned().level > 0;
    if (nowHp <= lowHp && hasPotion) showKaiwa(Lesson::LowHp);
}

void Tutorial::open() {
    // The queue can be empty here: `end` may have cleared it during the delay, or the last lesson
    // has just closed.
    if (waiting_.empty()) return;
    const Lesson lesson = waiting_.front();
    // Freezing comes first, so that it spares the dialogue's own animations.
    setFrozen(scripts[lesson].freezes);
    dialogue_->open(scripts[lesson].pages, lesson == Lesson::LowHp);
}

void Tutorial::onSceneTouchEvent() {
    if (!dialogue_ || !dialogue_->awaitsTap() || dialogue_->turnPage()) return;
    // Closing one of the first three makes the next one due: Opening moves the step from 1 to 2,
    // Clash from 3 to 4, which is free play.
    if (tutorialStep_ <= toInt(Lesson::Clash)) ++tutorialStep_;
    // Must come before `close`, which derives the input lock from whether the queue is empty.
    waiting_.pop_front();
    close();
    open();
}

void Tutorial::end() {
    if (!dialogue_) return;
    tutorialStep_ = 0;
    waiting_.clear();
    close();
}

void Tutorial::close() {
    dialogue_->close();
    setFrozen(false);
    BaseData::shared()->inputLock = kaiwaOpen();
}

void Tutorial::setFrozen(bool frozen) {
    engine::Scheduler& scheduler = engine::director().scheduler();
    // The exchange empties the list, so nodes are resumed once only, even if `setFrozen` is called
    // with false several times.
    scheduler.resumeActions(std::exchange(pausedTargets_, {}));
    // The scene is paused with the others but struck from the list below, so it has to be resumed
    // by itself.
    canvas_.parent().resumeActions();
    if (frozen) pausedTargets_ = scheduler.pauseAllActions();
    // The scene must not keep itself alive, or it would outlast a game that ends during the lesson.
    std::erase_if(pausedTargets_, [this](const engine::Node* node) { return node == &canvas_.parent(); });
    BaseData::shared()->battlePaused = frozen_ = frozen;
}

bool Tutorial::allows(BattleTag tag) const {
    if (kaiwaOpen()) return false;
    // At these two steps the buddy's throw is refused as well, since its tag is neither weapon
    // button's.
    if (isAt(Lesson::FirstThrow)) return tag == BattleTag::Buki1;
    return !isAt(Lesson::Clash) || tag == BattleTag::Buki2;
}

bool Tutorial::holdsMonsterBack() const {
    // To bring a clash about, it throws only while the second weapon is in the air or charging.
    return isAt(Lesson::FirstThrow) || (isAt(Lesson::Clash) && buttons_[1].button()->getEnabled());
}

}  // namespace battle
