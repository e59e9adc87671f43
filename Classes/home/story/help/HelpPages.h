#pragma once

#include <string>
#include <vector>

/// What the maiden has come to talk about.
enum class HelpMode {
    None,
    CharaHelp,
    ListHelp,  ///< the buddy list
    EquipHelp,
    ArenaHelp,
    MagicHelp,
    StoryEnd,
    Review,
};

std::vector<std::string> helpPagesOf(HelpMode mode);
