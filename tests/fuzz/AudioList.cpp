// An audio list, and the names that it gives.

#include "Classes/toolkit/AudioManager.h"
#include "tests/fuzz/Fuzzing.h"

void fuzz(std::string_view input) {
    AudioManager manager(engine::TargetPlatform::Android);
    if (!manager.readAudioListFile(fuzzing::place("audio.json", input))) return;
    for (const char* key : {"town", "title", "tap", "battle", ""}) {
        manager.getFileName(AudioManager::AudioType::Bgm, key);
        manager.getFileName(AudioManager::AudioType::Se, key);
    }
}
