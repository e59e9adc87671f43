// A monster's fall, and what it leaves behind.

#include "Classes/battle/Lineup.h"
#include "Classes/battle/MainScene.h"
#include "Classes/common/Animations.h"
#include "Classes/common/Constants.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Opponents.h"
#include "Classes/rules/Rewards.h"

using namespace battle;
using namespace engine::act;

namespace {

/// By now the coins have reached the top bar.
constexpr float coinSeconds = 1.4f;
constexpr float chestScale = 1.9f;

}  // namespace

// The first of two steps: shows the fall, then hands over to `monDownResult`, which pays out and
// calls the next monster.
void MainScene::monDown() {
    walkFlg = true;
    const Mon& mon = monster.mon();
    const bool boss = rules::isTrueBoss(venue, mon);
    if (venue.mode) {
        hero.sprite()->animate(animTaiki);
        monster.reel(!journey.atLastListed());
        // An arena keeps the flash for its last champions.
        if (boss && (mon.num < 6 || mon.num > 9)) firstBossFlash();
    } else if (boss) {
        firstBossFlash();
        after(1.38f, [this] {
            audio.play(Sound::Hikari);
            effects.flash(80);
        });
    }
    // A boss in an ordinary venue is given 1.45 seconds, so that the second flash at 1.38 comes
    // before the result; otherwise the result follows after 0.25.
    after(boss && venue.isOrdinary() ? 1.45f : 0.25f, [this] { monDownResult(); });
}

void MainScene::firstBossFlash() {
    audio.play(Sound::Hikari2);
    effects.showBossBurst(monster.centre());
    effects.flash(90);
    // The flash takes 0.07 seconds to reach full strength, so the projectiles vanish at its
    // brightest moment.
    after(0.07f, [this] { projectiles.discardAll(); });
}

void MainScene::monDownResult() {
    ++takings.winCount;
    scenery.setBraking(false);
    for (WeaponButton& button : bukiButtons) button.rest();
    monster.frame.fadeAway();
    projectiles.discardAll();

    // Each branch sets the seconds that its move to the next fight takes, and `monAppear` waits
    // for them at the end.
    float untilNext = 0;
    if (venue.mode) {
        audio.play(Sound::MahouDamage);
        untilNext = awaitNextChallenger();
    } else {
        audio.play(monster.mon().boss == 0 ? Sound::Taosu : Sound::Taosu2);
        hero.sprite()->animate(animStance);
        dissolveMonsterSide();
        // A chest that is still in the air does not yet keep a bonus box away.
        const int chestsWon = topBar->takara.total();
        // Must follow the reading of the chest total above, because `dropChest` inside may raise
        // it.
        const int exp = payRewards();
        untilNext = travelOn(chestsWon);
        gainExp(exp);
    }
    applyRecoveryPerks();
    tutorial.showKaiwa(Lesson::Rewards);
    after(untilNext, [this] { monAppear(); });
}

void MainScene::dissolveMonsterSide() {
    const bool boss = rules::isTrueBoss(venue, monster.mon());
    const float seconds = boss ? 4.0f : 1.5f;
    const float easeRate = boss ? 3 : 2;
    monster.dissolve(seconds, easeRate);

    // A companion that is no longer fighting is left as it is and cannot join.
    if (!otomoTeki || !otomoTeki->isFighting()) return;
    if (venue.isWitchStage()) {
        otomoTeki->sink(seconds, easeRate);
    } else if (rules::rollBuddyJoins(party.perks, randomHundredths)) {
        otomoTeki->leapTo(*hero.sprite());
        takings.wonItemIds.push_back(otomoTeki->record.item.id);
    } else {
        otomoTeki->runAway();
    }
}

/// Returns the experience earned.
int MainScene::payRewards() {
    const Mon& mon = monster.mon();
    const int exp = rules::expReward(mon, venue.stage, party.perks);
    topBar->addExp(exp, coinSeconds);
    // The number of coins is the monster's own `exp`, while the counter gets the reward worked out
    // above, so the two can differ. Gold is shown the same way.
    throwCoins(mon.exp, "exp", 1.3f, Sparkle::Exp, topBar->exp);
    topBar->gold.add(rules::goldReward(mon, venue.stage, party.perks), coinSeconds);
    throwCoins(mon.gold, "gold", 1.3f, Sparkle::Gold, topBar->gold);
    // A roll of 0 skips all this; any other number shows as a single flying gem.
    if (const int gems = rules::rollGems(mon, party.perks, randomHundredths)) {
        topBar->juel.add(gems, coinSeconds);
        throwCoins(1, "juel", 1.9f, Sparkle::Gem, topBar->juel);
    }
    dropChest();
    return exp;
}

void MainScene::dropChest() {
    // Records the item at once and shows it on its way to the chest counter, which goes up by one
    // for a box item as well.
    const auto win = [this](int itemId, const std::string& frame, float scale) {
        takings.wonItemIds.push_back(itemId);
        topBar->takara.add(1, coinSeconds);
        throwCoins(1, frame, scale, Sparkle::Chest, topBar->takara);
    };
    const Mon& mon = monster.mon();
    const rules::ChestOdds odds = rules::chestOdds(mon, venue.stage, party.player->un, party.perks);
    switch (rules::rollDrop(mon, odds, topBar->takara.total(), randomHundredths)) {
        case rules::Drop::Nothing: break;
        case rules::Drop::Chest: win(mon.itemId, "takara", chestScale); break;
        case rules::Drop::RareChest: win(mon.itemId2, "takara2", chestScale); break;
        case rules::Drop::BoxItem:
            if (const auto item = drawTreasure(venue.stage)) win(item->id, itemFrameName(item->kind, item->num), 2.4f);
            break;
    }
}

/// The coins hop out of the monster and fly to their counter.
void MainScene::throwCoins(int count, const std::string& frame, float scale, Sparkle kind,
                           const RewardCounter& counter) {
    // `Effects::sparkle` takes its system back 3 seconds after this delay, at 3.7. A coin lives
    // 0.6 + 0.6 + 0.1 + 2.4 = 3.7 seconds on top of its random wait, so a shorter life would end
    // it while it still carries the system.
    constexpr float sparkleDelay = 0.7f;
    const ExSprite& figure = *monster.sprite();
    const engine::Ease pull = kind == Sparkle::Exp ? ease::sineIn() : ease::in(2);
    std::vector<ExSprite*> coins;
    for (int i = 0; i < count; ++i) {
        ExSprite* coin = coins.emplace_back(canvas.sprite(frame, {}, 10, scale));
        coin->setPosition(figure.getX() - coin->getWidth() / 2, groundY + 2);
        coin->setOpacity(204);
        // Scatters the coins to both sides: a roll of 0.75 on a figure 200 wide gives 0.25 * 200 =
        // 50 to the right.
        const Vec2 hop{(randomHundredths() - 0.5f) * figure.getWidth(), 8};
        // It stays, unseen, for as long as it may be carrying the sparkle.
        coin->runAction(sequence(wait(randomHundredths() / 3), jumpBy(0.6f, hop, 40),
                                 spawn(eased(pull, moveTo(0.6f, counter.iconPosition())), fadeTo(0.6f, 102)),
                                 fadeOut(0.1f), wait(2.4f), removeSelf()));
    }
    // One coin carries the sparkle for the whole throw; with a count of 0 there is no last coin to
    // ask for.
    if (!coins.empty()) effects.sparkle(kind, {coins.back()}, sparkleDelay);
}
