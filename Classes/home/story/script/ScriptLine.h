#pragma once

#include <optional>
#include <string>
#include <vector>

/// Whose balloon a line is shown in. A code names a place on the stage, which each event fills in its own way.
enum class SpeakerCode {
    None,
    Ryoshu,       ///< the head of the hall: the lord at home, his host abroad
    Maiden,       ///< whoever stands beside him
    Entrant,      ///< the one who walked in, with the balloon to the left
    Guest,        ///< the one who came by magic
    GuestLeft,    ///< the guest, with the balloon to the left
    Otomo99,      ///< the cat
    RyoshuRight,  ///< the head of the hall, with the balloon to the right
    Narration = 9,
    Party0 = 11,
    Party1,
    Party2,
    Party3,
    Party4,
    Party5,
    Party6,
    Party9,
};

enum class StageDirection {
    Tojo,       ///< the new member walks in
    Tojo1,      ///< follows a notice: the next line's speaker has yet to be put on the stage
    MajoTojo,   ///< the guest appears
    MajoTaijo,  ///< the guest vanishes
    Mahojin,    ///< a magic circle, into the battle against the witch
    Mahojin2,   ///< a magic circle, to Heaven
    Mahojin3,   ///< a magic circle, to the other world
    Mahojin4,   ///< a magic circle, home
    Taijo,      ///< the guests walk off
};

/// An event's lines. Each is a text followed by a comma and its speaker's code, or else the word for a direction.
using Script = std::vector<std::string>;

std::string spokenLine(SpeakerCode speaker, const std::string& text);
std::string directionLine(StageDirection direction);

struct Speech {
    SpeakerCode speaker;
    std::string text;
};

/// A line that ends in no speaker's code is all text, and nobody's.
Speech speechOf(const std::string& line);
std::optional<StageDirection> directionOf(const std::string& line);
