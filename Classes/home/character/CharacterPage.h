#pragma once

#include "Classes/home/Page.h"

/// The second tab: the current character with its stats and mastery, and the buddy.
class CharacterPage : public Page {
public:
    using Page::Page;

    void showMenu2();
    void onClickMenu2(ButtonSprite& button);

    /// Stores and shows a new name for the current character.
    void rename(const std::string& name);
};
