/*
 * Turns the short names used by AudioManager into files, in two steps: the list read from JSON may
 * replace a name, and a name without an extension is then tried with the platform's extensions in
 * turn. The lists filled here also carry the loop points that stepLoop uses.
 */
#include <vector>

#include <rapidjson/document.h>

#include "Classes/toolkit/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace {

/// In the order in which they are tried.
std::vector<std::string> extensionsOn(engine::TargetPlatform platform) {
    using enum engine::TargetPlatform;
    switch (platform) {
        case Windows: return {".ogg", ".mp3", ".wav"};
        case Android: return {".ogg", ".m4a", ".mp3", ".wav"};
        case IPhone:
        case IPad: return {".m4a", ".caf", ".mp3", ".wav"};
        default: return {".wav"};
    }
}

/// Visits each key and value of one of the list's maps; anything else in its place counts as an empty map.
template <class Visit>
void forEachEntry(const rapidjson::Value& list, const char* map, Visit visit) {
    if (!list.HasMember(map) || !list[map].IsObject()) return;
    for (const auto& entry : list[map].GetObject()) visit(entry.name.GetString(), entry.value);
}

// A missing or non-numeric entry gives 0, which as a loop end means the end of the file.
float secondsAt(const rapidjson::Value& array, rapidjson::SizeType index) {
    return index < array.Size() && array[index].IsNumber() ? static_cast<float>(array[index].GetDouble()) : 0;
}

}  // namespace

bool AudioManager::readAudioListFile(const std::string& path) {
    const std::string text = engine::files::read(path).value_or("");
    rapidjson::Document list;
    if (!engine::parseJson(text, list)) {
        engine::log("JSON parse error.");
        return false;
    }
    if (!list.IsObject()) return false;

    engine::debugLog("%s", text.c_str());
    // Cleared only once the text has proved to be an object, so a failed read keeps the former
    // lists.
    bgmList.clear();
    bgmLoopList.clear();
    seList.clear();
    // ["a.ogg", 10, 60] maps the key to a.ogg and loops from 10 to 60; a plain "a.ogg" gets no
    // loop points.
    forEachEntry(list, "BGM", [this](const char* key, const rapidjson::Value& value) {
        const rapidjson::Value& file = value.IsArray() && !value.Empty() ? value[0] : value;
        if (!file.IsString()) return;
        bgmList[key] = file.GetString();
        if (value.IsArray() && value.Size() > 1) bgmLoopList[key] = {secondsAt(value, 1), secondsAt(value, 2)};
    });
    forEachEntry(list, "SE", [this](const char* key, const rapidjson::Value& file) {
        if (file.IsString()) seList[key] = file.GetString();
    });
    audioListFile = path;
    return true;
}

std::string AudioManager::getFileName(AudioType type, const std::string& name) const {
    const auto& list = type == AudioType::Bgm ? bgmList : seList;
    std::string file = !audioListFile.empty() && list.contains(name) ? list.at(name) : name;
    // A dot anywhere, even in a folder's name, counts as an extension, and no other is tried.
    if (file.find('.') != std::string::npos) return engine::files::require(file) ? file : "";

    // On Android, "hit" is tried as hit.ogg, hit.m4a, hit.mp3 and hit.wav, and the first that
    // exists wins.
    for (const std::string& extension : extensionsOn(platform_)) {
        if (engine::files::exists(file + extension)) return file + extension;
    }
    engine::log("file not found %s.", file.c_str());
    return file;
}
