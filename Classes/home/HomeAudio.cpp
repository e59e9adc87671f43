/*
 * Asks the resource manager for each sound and track once, and later picks the track of a town
 * from the stored paths.
 */
#include "Classes/home/HomeAudio.h"

#include "Classes/toolkit/ResourceUtil.h"

HomeAudio HomeAudio::prepareSoundAndMusic(ResourceUtil& util) {
    // The entries must keep the order in which the header declares the fields.
    return {
        .soundBtn = util.getSound("btn.mp3"),
        .soundWarp = util.getSound("warp.mp3"),
        .soundMahojin = util.getSound("mahojin.mp3"),
        .soundBtnEvent = util.getSound("btnEvent.mp3"),
        .soundHanabi = util.getSound("hanabi.mp3"),
        .musicMenu = util.getMusic("menu.mp3"),
        .musicMenu2 = util.getMusic("menu2.mp3"),
        .musicMenu3 = util.getMusic("menu3.mp3"),
        .musicEvent = util.getMusic("event.mp3"),
        .musicEventMajo = util.getMusic("eventMajo.mp3"),
        .musicMajo = util.getMusic("majo.mp3"),
        .musicEnd = util.getMusic("end.mp3"),
    };
}

const std::string& HomeAudio::townMusic(Town town) const {
    // Pointers to members rather than strings, so the table is constant and reads the paths of the
    // object it is used on.
    constexpr EnumTable<Town, std::string HomeAudio::*, 3> tracks{&HomeAudio::musicMenu, &HomeAudio::musicMenu2,
                                                                  &HomeAudio::musicMenu3};
    return this->*tracks[town];
}
