#pragma once

#include "Classes/battle/Captions.h"
#include "Classes/rules/Venue.h"

namespace battle {

/// What this opponent says as it comes on; usually nothing.
Speech entranceSpeech(const rules::Venue& venue, const Mon& mon, const Info& info);

/// How the witch opens one of her two story battles.
Speech witchSpeech(TogijoMode mode);

/// Whether the stage's boss is the very character being played, and so appears as that character's shadow.
bool isShadowBoss(const rules::Venue& venue, const Mon& mon, CharacterId hero);

}  // namespace battle
