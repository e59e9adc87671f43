#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/rules/Venue.h"

class ResourceUtil;

namespace battle {

enum class Sound {
    Btn,
    Kin,
    Damage,
    Taosu,
    Taosu2,
    Swing1,
    Swing2,
    Swing3,
    Kaihuku,
    Levelup,
    Mahou,
    MahouDamage,
    MahouSousai,
    Waza,
    Waza2,
    Hikari,
    Hikari2,
    Hoken,
    Fire,
    Wind,
    Ice,
    Hurea,
    Darkhurea,
    Thunder,
    Divain,
    Holy,
    Count
};

/// The sounds and music of one battle, all preloaded.
class BattleAudio {
public:
    BattleAudio(ResourceUtil& util, const rules::Venue& venue);

    void play(Sound sound) const;

    /// The music for a boss of this grade. A stage has one piece for its boss; an arena may have none for a grade.
    std::string bossMusic(int grade = 1) const;

    std::string stageMusic;
    std::string loseMusic;
    std::string clearMusic;

private:
    void prepareSoundAndMusic(const rules::Venue& venue);

    ResourceUtil& util_;
    std::array<std::string, toInt(Sound::Count)> sounds_;
    std::vector<std::string> bossMusic_;
};

}  // namespace battle
