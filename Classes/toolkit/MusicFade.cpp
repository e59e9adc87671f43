/*
 * Moves the global music volume along a straight line as the tween progresses; the target node
 * plays no part.
 */
#include "Classes/toolkit/MusicFade.h"

#include <cmath>

#include "engine/audio/SoundPlayer.h"

std::unique_ptr<MusicFade> MusicFade::create(float duration, float targetVolume, bool pauseOnStop) {
    return std::make_unique<MusicFade>(duration, targetVolume, pauseOnStop);
}

void MusicFade::startWithTarget(engine::Node&) {
    // Read at the start, not on construction, so a fade queued behind other actions begins at the
    // volume of that moment.
    startVolume = engine::soundPlayer().musicVolume();
}

void MusicFade::update(engine::Node&, float progress) {
    engine::soundPlayer().setMusicVolume(std::lerp(startVolume, targetVolume, progress));
}

void MusicFade::stop(engine::Node&) {
    if (pauseOnStop) engine::soundPlayer().pauseMusic();
}
