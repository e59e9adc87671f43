#pragma once

#include <filesystem>

// Measurements of the real game. Each prints one line of JSON.
namespace bench {

/// Makes the save that the others play: late in the story, with five level-9 weapons and a last boss who never falls.
void prepareSave(const std::filesystem::path& save);

/// In a window and with sound: the times to the first frame of the title, the home scene and a battle, and the
/// frames and memory of the heaviest fight.
void measurePlay(const std::filesystem::path& save);

/// How many times faster than real time that fight runs when it is not drawn.
void measureSimulation(const std::filesystem::path& save);

/// Resident memory after 10 scene changes and after 200.
void measureSceneChanges(const std::filesystem::path& save);

}  // namespace bench
