#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/data/Records.h"
#include "Classes/data/SaveFault.h"

class Database;

enum class SceneId { Title = 1, Battle = 3, Home = 4 };

/// What the scenes hand on to one another. It saves nothing itself.
class BaseData {
public:
    static BaseData* shared();

    /// Puts every field back to its default, for the next game in this process. The save closes as soon as no
    /// data-access object is left.
    static void reset();

    Town town() const { return town2 ? Town::Town2 : town3 ? Town::Town3 : Town::Town1; }
    void setTown(Town town) {
        town2 = town == Town::Town2;
        town3 = town == Town::Town3;
    }

    int selectedStage = 0;  ///< a stage number, or a `TogijoMode` while `togijoBattle` is set
    StageRank selectedRank = StageRank::Rank1;
    bool inputLock = false;  ///< during a wipe or the tutorial's dialogue
    bool battlePaused = false;
    bool battleRunning = false;  ///< only the pause menu clears it, so it outlasts the battle
    bool togijoBattle = false;   ///< the current or last battle is an arena or story battle

    // Neither flag means the first town.
    bool town2 = false;
    bool town3 = false;

    // A magic-circle story sequence is under way, and which event follows it.
    bool mahojinEvent = false;
    bool mahojinEvent91 = false;
    bool mahojinEvent92 = false;
    bool mahojinEvent93 = false;

    // A share is pending from its start until the player comes back, and then done.
    bool twitterShareDone = false;
    bool twitterSharePending = false;
    bool lineShareDone = false;
    bool lineSharePending = false;

    bool videoRequested = false;
    bool videoRewarded = false;  ///< the next stage start costs no stamina
    bool videoWaiting = false;   ///< requested while none was ready
    bool android7Audio = false;  ///< sound effects go through the audio channel manager
    int videoRetryCount = 0;
    float musicVolumeFactor = 1.0f;
    std::string shareText;
    /// A save failed, and the player has yet to be told: a battle's, or one during a home scene's staging.
    std::optional<SaveFault> untoldSaveFault;

    std::shared_ptr<Player> currentPlayer;
    std::shared_ptr<Info> currentInfo;
    std::shared_ptr<Soubi> currentSoubi;

    std::string currentMusic;  ///< the track last asked for, even while music is off
    bool resetDb = false;      ///< makes `VandrelDB::onCreate` start the save afresh
    std::int64_t netTime = 0;  ///< seconds since 1970; 99 or less means no clock yet
    std::shared_ptr<Database> dbHandle;
    SceneId sceneId = SceneId::Title;

private:
    BaseData() = default;

    static BaseData dm_Singleton;
};
