// The maiden's words. Her balloon holds four rows and does not widen. The pointer, the review buttons and the ending
// find their cues by counting pages.

#include "Classes/home/story/help/HelpPages.h"

namespace {

using Pages = std::vector<std::string>;

// Counted from 0, page 1 puts the pointer on the arrows and page 2 hides it again, so page 2 needs
// the pointer that page 1 made. Page 3 points at the skill level button and has it clicked, and
// the maiden moves to her other stand there. Page 4 points at the skill points.
Pages charaHelp() {
    return {
        "This is where you choose\nwhich character goes into battle.",
        "Use the arrow buttons\nto change characters.",
        "Everyone's stats are different,\nso see who suits the job.\nNobody will be offended. Much.",
        "Each character also has\na Skill Level of their own.\nThis button shows it.",
        "The Skill Level rises as they\nearn SP. That's Skill Points.",
        "The more enemies they defeat\nin battle, the more SP they earn.",
        "But no picking on the weak!\nAn enemy 20 or more levels\nbelow you gives no SP.",
    };
}

// Page 2, on Bonding, sends the pointer to the heart. No later cue hides it, so it stays up
// through page 3 until the overlay closes.
Pages buddyHelp() {
    return {
        "These are your buddies!\nIn battle, they help you recover\nor join in the attack.",
        "When you defeat an enemy,\nits buddy will sometimes\nfollow you home.",
        "Win battles together,\nand your Bonding will rise.",
        "Bonding raises a buddy's action\nspeed, attack power or recovery,\nor your maximum stamina.",
    };
}

// No cue counts these pages, and their topic lists no replay button, so they come up only on a
// first visit, until they are stored as shown.
Pages equipHelp() {
    return {
        "This is the equip screen.\nLet's get you properly dressed.",
        "Tap a weapon or armor button\nto change what you carry\nand what you wear.",
        "Items can be equipped\nin the weapon column, too.",
        "One body armor at a time, please!\nOr go without, and wear an\naccessory in its place.",
    };
}

Pages arenaHelp() {
    return {
        "This is the Arena!\nDo stand up straight.\nPeople are watching.",
        "The more opponents you beat\nin succession, the more\nprizes you take home.",
        "You earn no SP or XP here,\nbut it costs no stamina either.\nFight as much as you like!",
    };
}

Pages magicHelp() {
    return {
        "Magic works a little differently\nfrom weapons. I took notes.",
        "A spell uses a percentage of\nyour maximum BP. More BP means\nmore damage and durability.",
        "So a character with high BP,\nor armor that adds BP,\nwill raise them both.",
        "Unlike weapons, when two spells\ncollide and lose durability,\ntheir damage drops as well.",
        "So even if you can't destroy\nan enemy's magic, hitting it\nwill soften the blow.",
        "Magic levels up as you use it in\nbattle, but the blacksmith can't\ntemper it. I did ask.",
        "Levels 2 to 8 raise its damage,\nand level 9 adds a Mystery Skill!",
    };
}

// Page 0 darkens the veil and sets the ending's stage. Page 1 is never read: the show hides the
// balloon there and a timer, not a tap, turns the page. Its text only holds the slot, and without
// it the show would run in place of the sequel's announcement.
Pages storyEnd() {
    return {
        "Congratulations! You've cleared\nthe main story. From all of us,\nthank you for playing!",
        "クリア",
        "And now... the sequel!",
        "I must warn you, it's much harder\nthan anything so far.\nDo give it a try!",
        "You've beaten Heaven, my lord.\nCan you beat what comes next?",
    };
}

// The buttons appear half a second into page 2, which must also be the last: awaitsAnswer stops
// taps on the last page, so only a button leads out of it. With a page fewer, no buttons would
// come.
Pages review() {
    return {
        "Congratulations on clearing\nStage 3! You've come a long way\nsince that wyvern.",
        "If you're enjoying the journey,\nwould you write us a review?",
        "Even just a rating\nwould make my day!",
    };
}

}  // namespace

// The list is a fresh copy, so showContent may move the strings out of it. It joins the lists of
// several topics: 7 pages of character help ahead of a review make the review start at index 7,
// with its buttons at index 9.
Pages helpPagesOf(HelpMode mode) {
    switch (mode) {
        case HelpMode::CharaHelp: return charaHelp();
        case HelpMode::ListHelp: return buddyHelp();
        case HelpMode::EquipHelp: return equipHelp();
        case HelpMode::ArenaHelp: return arenaHelp();
        case HelpMode::MagicHelp: return magicHelp();
        case HelpMode::StoryEnd: return storyEnd();
        case HelpMode::Review: return review();
        default: return {};
    }
}
