#pragma once

#include <string>

#include "Classes/common/Enums.h"

class ResourceUtil;

/// The paths by which the home scene plays its sounds and music.
struct HomeAudio {
    /// Loads them all.
    static HomeAudio prepareSoundAndMusic(ResourceUtil& util);

    const std::string& townMusic(Town town) const;

    std::string soundBtn;
    std::string soundWarp;
    std::string soundMahojin;
    std::string soundBtnEvent;
    std::string soundHanabi;
    std::string musicMenu;
    std::string musicMenu2;
    std::string musicMenu3;
    std::string musicEvent;
    std::string musicEventMajo;
    std::string musicMajo;
    std::string musicEnd;
};
