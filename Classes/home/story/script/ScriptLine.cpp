/*
 * Packs a speaker or a direction into one plain string and reads it back. The two kinds share a
 * list, so a reader has to tell them apart: directionOf matches whole lines, and speechOf looks
 * for a code at the end.
 */
#include "Classes/home/story/script/ScriptLine.h"

#include <algorithm>

#include "Classes/common/Enums.h"
#include "Classes/common/Utility.h"

namespace {

// In the order of StageDirection, since directionOf casts the index back: 魔法陣2 is at 5, which is
// Mahojin2.
constexpr EnumTable<StageDirection, const char*, 9> directionWords{
    "登場", "登場1", "魔女登場", "魔女退場", "魔法陣", "魔法陣2", "魔法陣3", "魔法陣4", "退場"};

}  // namespace

std::string spokenLine(SpeakerCode speaker, const std::string& text) {
    return text + "," + intToString(toInt(speaker));
}

std::string directionLine(StageDirection direction) {
    return directionWords[direction];
}

// Finds the last character that is no digit, which must be a comma with digits after it. “Yes, my
// lord.,11” gives Party0 and keeps its first comma; “登場1” has no such comma and stays whole.
Speech speechOf(const std::string& line) {
    const std::size_t comma = line.find_last_not_of("0123456789");
    const bool hasCode = comma != std::string::npos && line[comma] == ',' && comma + 1 < line.size();
    if (!hasCode) return {SpeakerCode::None, line};
    return {static_cast<SpeakerCode>(stringToInt(line.substr(comma + 1))), line.substr(0, comma)};
}

std::optional<StageDirection> directionOf(const std::string& line) {
    const auto& words = directionWords.values;
    const auto index = std::find(words.begin(), words.end(), line) - words.begin();
    if (index == std::ssize(words)) return std::nullopt;
    return static_cast<StageDirection>(index);
}
