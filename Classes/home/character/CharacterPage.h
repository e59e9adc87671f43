#pragma once

#include <array>

#include "Classes/home/Page.h"
#include "Classes/home/character/MasteryView.h"
#include "Classes/home/character/StatusView.h"

/// The second tab: the current character with its stats and mastery, and the buddy.
class CharacterPage : public Page {
public:
    using Page::Page;

    void showMenu2();
    void onClickMenu2(ButtonSprite& button);
    void onEnter() override { showStats(); }
    void onLeave() override { closeBuddyList(); }

    /// Stores and shows a new name for the current character.
    void rename(const std::string& name);

private:
    enum class View { Status, Mastery };

    void buildCharacter();
    void buildBuddy();
    void buildButtons();

    void showView(View view);
    /// Goes `step` places on among the characters that have joined, round from the last to the first.
    void changeCharacter(int step);
    void showCharacter(engine::Vec2 portraitPlace);
    void showName();
    void showStats();

    void openBuddyList();
    void closeBuddyList();
    void changeBuddy(int motimonoId);
    void showBuddy();

    StatusView statusView_{scene_, page_};
    MasteryView masteryView_{scene_, page_};

    AnimatedSprite* charaPlayer = nullptr;
    Text* charaNameText = nullptr;
    ExSprite* star2 = nullptr;  ///< marks a mastered character

    AnimatedSprite* charaOtomo = nullptr;
    Text* otomoNameText = nullptr;
    engine::Node* charaAnchor3 = nullptr;  ///< carries the hearts
    ExSprite* star3 = nullptr;             ///< marks a full bond

    ButtonSprite* btnStatus = nullptr;
    ButtonSprite* btnJukuren = nullptr;
    ButtonSprite* btnInfo2 = nullptr;       ///< on the list panel
    std::array<ButtonSprite*, 2> arrows{};  ///< which the list panel would half cover
};
