#pragma once

#include "Classes/common/Enums.h"
#include "engine/scene/Node.h"

/// What a button of the home scene does. Several buttons may share a tag.
enum class HomeTag {
    BtnMenu1 = 1,  ///< the six tab buttons have the numbers of their `Tab`
    BtnMenu2,
    BtnMenu3,
    BtnMenu4,
    BtnMenu5,
    BtnMenu6,
    StageIcon = 19,  ///< its second tag is the stage's number within the area
    BtnLeft = 22,
    BtnRight,
    BtnTweet = 25,
    BtnLine,
    BtnMusic,
    BtnSound,
    BtnUse = 34,  ///< refills stamina for gems
    BtnZukanBuki = 36,
    BtnZukanBougu,
    BtnInfoShop,
    BtnInfo,  ///< replays the character page's help
    BtnName,
    BtnOtomo = 42,
    BtnStatus,
    BtnJukuren,
    BtnBatsu = 46,  ///< closes a catalogue or the help sheet
    BtnHelp,
    BtnInfo2,  ///< replays the buddy list's help
    BtnOk = 51,
    BtnCancel,
    BtnClose,
    BukiSlot = 55,
    BouguSlot1,
    BouguSlot,
    BtnTogijo,
    BtnKindBuki = 61,
    BtnKindItem,
    BtnShoten1 = 71,  ///< weapon shop
    BtnShoten2,       ///< armour shop
    BtnShoten3,       ///< item shop
    BtnShoten4,       ///< pawn shop
    BtnShoten5,       ///< gem exchange
    BtnShoten6,       ///< blacksmith
    BtnShoten7,       ///< magic shop
    BtnLevel1 = 81,
    BtnLevel2,
    BtnLevel3,
    BtnLevel4,
    BtnMusicPlus = 91,
    BtnMusicMinus,
    BtnSoundPlus,
    BtnSoundMinus,
    BtnIdo1 = 96,  ///< to the second town
    BtnIdo2,       ///< to the first
    BtnIdo3,       ///< to the third
    BtnLow = 108,
    SilentClick = 110,  ///< does nothing itself, but lets a notice that is due open
    BtnReview,
    BtnReviewClose,
    BtnPlay = 120,  ///< the rewarded video
};

enum class Tab { Stage = 1, Character, Equipment, Town, Arena, Options };

inline constexpr int tabCount = toInt(Tab::Options);

inline HomeTag tagOf(const engine::Node& button) {
    return static_cast<HomeTag>(button.getTag());
}
