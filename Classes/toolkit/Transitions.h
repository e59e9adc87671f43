#pragma once

#include "Classes/toolkit/ResourceUtil.h"

// How the scenes leave: a wipe, the loading plate with a shop's clerk, and the change itself.

inline constexpr int wipeStripCount = 30;
inline constexpr float wipeStagger = 0.019f;
/// By now the wipe has covered the screen.
inline constexpr float wipeSeconds = 0.88f;

/// Blacks the screen out from left to right, each strip `stagger` seconds after the last, and sets
/// `BaseData::inputLock`.
void showWipe(ResourceUtil& util, engine::Node& scene, float stagger = wipeStagger);

/// A wipe within a scene: the screen is black at 1 s, and then clears again. It locks nothing.
void showPassingWipe(ResourceUtil& util, engine::Node& scene);

/// One of the first town's clerks.
int randomClerk();
/// One of the clerks met by a player who has come as far as `stage`.
int randomClerk(int stage);

/// Fades the loading plate and a clerk in over the wipe.
void showLoading(ResourceUtil& util, engine::Node& scene, int clerk);

/// Fades the music out over the last moments of the wipe, so that it has fallen silent as the wipe closes.
void fadeMusicOutOverWipe(engine::Node& scene);

// These two release all that `util` made, and replace the running scene.
void switchToBattle(ResourceUtil& util);
void switchToHome(ResourceUtil& util);
