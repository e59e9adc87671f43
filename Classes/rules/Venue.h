#pragma once

#include <optional>

#include "Classes/common/Constants.h"
#include "Classes/data/Records.h"

namespace rules {

constexpr int firstWitchStage = 54;
constexpr int secondWitchStage = 75;

/// Where a battle is fought: on a stage at some rank, or in an arena or story battle.
struct Venue {
    /// All zeros in the modes that have no row.
    Stage stage;
    /// Set in arena and story battles.
    std::optional<TogijoMode> mode;

    bool isOrdinary() const { return !mode; }
    bool isWitchBattle() const { return mode == TogijoMode::Majo1 || mode == TogijoMode::Majo2; }
    /// What the opponents' rows and pictures are filed under: the stage number or the mode.
    int number() const { return mode ? toInt(*mode) : stage.stage; }
    int area() const { return number() / 10; }
    bool isCleared() const { return stage.clearFlg != 0; }
    /// Stages 91 to 99, where former bosses come back as rare ordinary encounters.
    bool isFinalArea() const { return number() > 90; }
    /// The witch waits at the end of these two stages, with a familiar of her own.
    bool isWitchStage() const { return number() == firstWitchStage || number() == secondWitchStage; }
    bool isTutorial() const { return number() == firstStage && stage.rank == StageRank::Rank1 && !isCleared(); }
};

}  // namespace rules
