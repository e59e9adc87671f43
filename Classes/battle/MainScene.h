#pragma once

#include <optional>
#include <vector>

#include "Classes/battle/BattleAudio.h"
#include "Classes/battle/Buddies.h"
#include "Classes/battle/Captions.h"
#include "Classes/battle/Hero.h"
#include "Classes/battle/Monster.h"
#include "Classes/battle/PauseMenu.h"
#include "Classes/battle/Projectiles.h"
#include "Classes/battle/Saving.h"
#include "Classes/battle/Scenery.h"
#include "Classes/battle/TopBar.h"
#include "Classes/battle/Tutorial.h"
#include "Classes/rules/Damage.h"
#include "Classes/rules/Journey.h"
#include "Classes/toolkit/ButtonRouter.h"
#include "Classes/toolkit/KeyTaps.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

/// The battle: one stage, arena run or story fight, as `BaseData` selects it. The parts of the screen are small
/// classes in namespace `battle`; this class directs them, in the files named below.
class MainScene : public engine::Scene, public ButtonRouter {
public:
    static engine::Ref<MainScene> create();
    static engine::Ref<engine::Scene> createScene();
    /// Null when no battle is on.
    static MainScene* sharedScene();

    MainScene();
    ~MainScene() override;

    bool init() override;
    void update(float seconds) override;
    std::vector<ButtonSprite*> touchableButtons() const override;

    /// Opens the pause menu, unless the battle is over or a lesson is open.
    void showMenu();

    /// The one being fought, or just beaten.
    const Mon& opponent() const { return monster.mon(); }

private:
    // MainScene.cpp
    battle::Canvas loadResources();
    void addBuddies();
    void startClock();
    /// True between fights, and while a lesson is on show.
    bool fightRests() const { return walkFlg || tutorial.isShowing(); }
    bool isDecided() const { return gameOver || gameClear; }

    // Opening.cpp
    void drawCurtain();
    void openStage();
    void beginStageFight();
    /// Takes the stage's stamina cost, and stores it.
    void payStamina();
    void openArena();

    // Input.cpp
    void initButton();
    void onTouchEnded(engine::Vec2 location);
    /// Where a tap does what the key stands for now: see `KeyTaps`.
    std::optional<engine::Vec2> keyPoint(engine::Key key) const;
    bool takesTap(const ButtonSprite& button) const;
    void onClick(BattleTag tag);
    void resumeGame();
    void playerAttack(battle::WeaponButton& button);
    bool countUse(battle::WeaponButton& button);
    void celebrateWeaponLevel(const battle::WeaponButton& button);

    // Consumables.cpp
    void useConsumable(battle::WeaponButton& button);

    // Attack.cpp
    rules::Skill heroSkill(const Item& item, int level, bool forced) const;
    void attack(rules::ThrowOrder order);
    void announceSkill(const rules::ThrowOrder& order);
    void launchWeapon(const rules::ThrowOrder& order);
    engine::Vec2 throwOrigin(const rules::ThrowOrder& order);
    void returnToIdleAfterThrow(battle::Combatant& thrower);

    // WeaponHit.cpp
    void weaponHit(battle::Projectile& shot);
    void hitMonster(const rules::Flight& flight, int damage);
    void hitHero(const rules::Flight& flight, int damage);
    void applyDrain(const rules::Drain& drain, battle::Combatant& thrower, bool delayBp);
    void surviveOnce();

    // Vitals.cpp
    void hpKaihuku(int amount, battle::Combatant& combatant);
    void bpKaihuku(int amount, battle::Combatant& combatant);
    void hpDamage(int amount, battle::Combatant& combatant);
    void bpDamage(int amount, battle::Combatant& combatant);
    void taiki(battle::Combatant& combatant);
    void gejiItemUpdate(float ticks);
    void gejiBpUpdate(float ticks);
    void kaihukuUpdate();
    void jotaiUpdate();

    // WeaponClash.cpp
    void timerUpdate();
    void clash(battle::Projectile& heroShot, battle::Projectile& monShot);

    // Turns.cpp
    bool monsterMayAttack() const;
    void monAttackUpdate();
    void announceMonWeapon(const Item& weapon, bool leaveRoomForSkill);
    void otomoUpdate();
    void otomoTekiUpdate();
    void buddyAction(const battle::BuddyRecord& buddy, battle::Combatant& master, std::function<void()> throwWeapon);

    // Defeat.cpp
    void monDown();
    void firstBossFlash();
    void monDownResult();
    void dissolveMonsterSide();
    int payRewards();
    void dropChest();
    void throwCoins(int count, const std::string& frame, float scale, battle::Sparkle kind,
                    const battle::RewardCounter& counter);

    // Progression.cpp
    float travelOn(int chestsWon);
    float awaitNextChallenger();
    void warnOfBoss();
    void startBossMusic(const std::string& path, bool fromSilence);
    void gainExp(int exp);
    void applyRecoveryPerks();

    // Entrance.cpp
    void takeOnOpponent();
    battle::MonsterLook lookOf(const Mon& mon) const;
    void monAppear();
    void slideMonsterIn(float seconds);
    bool enemyBuddyComes() const;
    float speak();

    // Endings.cpp
    void showGameOver();
    void gameOverSequence();
    void gameOverPanel();
    void showGameClear();
    void clearJump();
    void gameClearResult();
    void leaveArena();
    void startExit();
    void leaveBattle();
    void switchScene();

    ResourceUtil util;
    battle::Party party;
    const rules::Venue venue;
    battle::BattleAudio audio;
    battle::Canvas canvas;
    rules::Journey journey;
    battle::Takings takings;

    battle::Scenery scenery;
    battle::Hero hero;
    battle::Monster monster;
    // Only on a stage.
    std::optional<battle::TopBar> topBar;
    std::optional<battle::Buddy> otomo;
    std::optional<battle::EnemyBuddy> otomoTeki;

    battle::Effects effects;
    battle::Projectiles projectiles;
    battle::NumberPopups popups;
    battle::NamePlates pNameBacks;
    battle::NamePlates eNameBacks;

    ButtonSprite* btnStop = nullptr;
    std::vector<battle::WeaponButton> bukiButtons;
    ButtonSprite* btnResume = nullptr;
    ButtonSprite* btnTettai = nullptr;
    ButtonSprite* btnKikan = nullptr;
    battle::PauseMenu pauseMenu;
    battle::Tutorial tutorial;

    /// What hides the screen at the start: slanted bars on a stage, one cover in an arena.
    std::vector<ExSprite*> wipeBars;
    /// That cover, and later the one of a game over.
    Rectangle* coverRect = nullptr;

    std::int64_t frameCount = 0;
    /// No live monster is engaged: the party is arriving or walking on, or the battle is lost.
    bool walkFlg = true;
    bool gameOver = false;
    bool gameClear = false;
    /// A cleared stage is stored before its result is shown, and not again when it is left.
    bool resultStored = false;

    engine::TouchListener touchListener;
    KeyTaps keyTaps{[this](engine::Key key) { return keyPoint(key); }};
};
