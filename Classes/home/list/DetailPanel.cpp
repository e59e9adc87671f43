/*
 * Describes one item in a fixed set of texts plus a group of pictures that is rebuilt for each
 * item. reset picks the layout for the kind of list and must come before any item is shown, since
 * the heights are read through layout_. Each public show method then calls showName, which wipes
 * the previous description, and adds the icon, stats and skills that suit the item. The stat text
 * comes from statBlock, and its trajectory line decides where the arrow goes.
 */
#include "Classes/home/list/DetailPanel.h"

#include <algorithm>

#include "Classes/common/Constants.h"
#include "Classes/common/Utility.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/list/BondHearts.h"
#include "Classes/home/list/ItemTexts.h"
#include "Classes/home/list/SkillTexts.h"
#include "Classes/rules/Skills.h"
#include "Classes/rules/WeaponLevels.h"

using engine::Color;

// Positions that differ between the kinds of list. The skill heights stay 0 for lists whose items
// are shown without skills.
struct DetailPanel::Layout {
    float headingX;
    float iconY;
    engine::Vec2 name;
    float statsY;
    int weaponLineHeight;
    int lineHeight;  ///< of everything but weapons and magic
    float ougiY = 0;
    float higiY = 0;
};

namespace {

constexpr int textLayer = 50;
constexpr float nameWidth = 333;
constexpr float descriptionWidth = 395;
constexpr int skillLineHeight = 29;
constexpr float lockNoteRise = 28;

/// A stat block of more lines than this is set closer, to stay clear of the buttons.
constexpr std::size_t roomyLineCount = 7;
constexpr int closeLineHeight = 35;

constexpr Color ougiInk{0, 160, 72};
constexpr Color higiInk{255, 48, 48};
constexpr Color lockedInk{154, 136, 124};

constexpr TextStyle ink(int size) {
    return {.size = size, .font = FontType::RobotoCondensed, .color = panelInk, .z = textLayer};
}

// A locked skill's text is shown too, in the locked colour.
void showSkill(Text& label, const SkillText& skill, Color unlockedInk) {
    label.setListText(skill.text, skillLineHeight, descriptionWidth);
    label.setColor(skill.unlocked ? unlockedInk : lockedInk);
}

}  // namespace

DetailPanel::DetailPanel(MenuScene& scene, engine::Node& panel)
    : HomePart(scene),
      detailText1(addText(panel, {20, 481}, ink(32))),
      detailText2(addText(panel, {}, ink(32))),
      detailText3(addText(panel, {22, 0}, ink(31))),
      detailOugiText(addText(panel, {22, 0}, ink(27))),
      detailHigiText(addText(panel, {22, 0}, ink(27))),
      pictures_(addGroup(panel)) {}

const DetailPanel::Layout& DetailPanel::layoutOf(ListMode mode) {
    // clang-format off
    //                                 heading icon name       stats line heights  skills
    static constexpr Layout catalogue{ 120,    413, {71, 398}, 342,  35, 37,       170, 80};
    static constexpr Layout weapons{   20,     500, {71, 479}, 425,  35, 37,       253, 163};
    static constexpr Layout armour{    20,     490, {71, 479}, 425,  39, 39};
    static constexpr Layout buddies{   420,    464, {90, 479}, 425,  39, 39};
    static constexpr Layout shop{      20,     423, {71, 407}, 349,  39, 39};
    // clang-format on
    switch (mode) {
        case ListMode::Zukan: return catalogue;
        case ListMode::BukiList: return weapons;
        case ListMode::BouguList: return armour;
        case ListMode::OtomoList: return buddies;
        case ListMode::MiseList: break;
    }
    // The shop layout also serves as the fallback for any other mode.
    return shop;
}

// The height of detailHigiText is missing here because it depends on the locks, and showSkills
// sets it for each item.
void DetailPanel::reset(ListMode mode) {
    layout_ = &layoutOf(mode);
    detailText1->setX(layout_->headingX);
    detailText2->setPosition(layout_->name);
    detailText3->setY(layout_->statsY);
    detailOugiText->setY(layout_->ougiY);
    setHeading("");
    clear();
}

void DetailPanel::clear() {
    detailText2->setText("");
    // The skill texts are emptied along with the stats, so an item without skills does not keep
    // those of the one before.
    for (Text* block : {detailText3, detailOugiText, detailHigiText}) block->setListText("", 0);
    pictures_->removeAllChildren();
}

void DetailPanel::showCatalogueEntry(const Item& item) {
    if (item.getFlg == GetState::NotGot) {
        showName("????");
        // The black tint leaves only the silhouette. Skills are skipped, and showName has already
        // blanked them.
        showIcon(item, engine::black);
        showStats(item, "Not acquired");
        return;
    }
    showName(item.name);
    showIcon(item);
    showStats(item, statBlock(item));
    // The catalogue describes no owned copy, so the skills are shown as at the highest level.
    showSkills(item, rules::maxWeaponLevel);
}

void DetailPanel::showEquipment(const ListViewItem& row) {
    showName(row.name);
    showIcon(*row.item);
    // Both the plain item and the one with level bonuses are passed, so that the block can print
    // the difference.
    showStats(*row.item, statBlock(*row.item, getItem(*row.owned), row.owned->level));
    showSkills(*row.item, row.owned->level);
}

Item DetailPanel::getItem(const Motimono& owned) const {
    // The result is dereferenced at once, so the owned record must name an item that exists.
    return rules::withLevelBonuses(*scene_.itemDao.findById(owned.itemId), owned.level);
}

void DetailPanel::showBuddy(const ListViewItem& row) {
    showName(row.name);
    showStats(*row.item, statBlock(*row.item));

    AnimatedSprite* listPreview =
        addFigure(*pictures_, itemFrameName(row.item->kind, row.item->num), {50, layout_->iconY}, listIconScale);
    // Anchored at the feet, so iconY is the ground the buddy walks on, while icons are centred on
    // it.
    listPreview->setAnchorPoint(anchor::bottomCentre);
    listPreview->animate(animWalkDownRight);

    // They follow the word "Bonding:", with which a buddy's description starts.
    engine::Node* charaAnchor2 = addGroup(*pictures_);
    charaAnchor2->setPosition(142, 428);
    showBondHearts(*charaAnchor2, row.owned->level);
}

void DetailPanel::showWare(const Item& item, const std::string& name, const std::string& terms) {
    std::string stats = statBlock(item);
    // There is no bond to show yet, so the description loses its first line.
    if (item.kind == ItemKind::Otomo) stats = stats.substr(stats.find('\n') + 1) + "\n* It is a Buddy";
    showName(name);
    showIcon(item);
    // The terms come first and push the stats down, and showStats finds the trajectory line
    // wherever it lands.
    showStats(item, terms + "\n" + stats);
}

/// Starts a new description.
void DetailPanel::showName(const std::string& name) {
    // Removes the pictures as well, so showName must be called before showIcon or anything else
    // that adds to them.
    clear();
    detailText2->setText(name);
    detailText2->fitWidth(nameWidth);
}

void DetailPanel::showIcon(const Item& item, Color tint) {
    ExSprite* detailIcon = addSprite(*pictures_, iconFrame(item), {40, layout_->iconY});
    detailIcon->setAnchorPoint(anchor::centre);
    detailIcon->setScale(listIconScale);
    detailIcon->setColor(tint);
}

void DetailPanel::showStats(const Item& item, const std::string& lines) {
    const std::vector<std::string> split = splitString(lines, "\n");
    // The match is on a whole line. Weapons and magic both start their block with it, so isThrown
    // holds for magic too.
    const auto trajectory = std::find(split.begin(), split.end(), trajectoryLine);
    const bool isThrown = trajectory != split.end();
    const int roomyHeight = isThrown ? layout_->weaponLineHeight : layout_->lineHeight;
    // Seven lines keep the roomy height, and eight switch to 35. Only line breaks in the text are
    // counted here, not lines that wrap at descriptionWidth.
    const int lineHeight = split.size() > roomyLineCount ? closeLineHeight : roomyHeight;
    detailText3->setListText(lines, lineHeight, descriptionWidth);
    if (!isThrown) return;

    // Each line before the trajectory lowers the arrow by one line height. In a shop with one line
    // of terms and a height of 35, that is 349 - 35 = 314, and the arrow is centred at 332.
    const float lineY = layout_->statsY - static_cast<float>(lineHeight * (trajectory - split.begin()));
    ExSprite* detailArrow = addSprite(*pictures_, "yajirushi" + intToString(item.pattern), {175, lineY + 18});
    detailArrow->setAnchorPoint(anchor::centre);
}

void DetailPanel::showSkills(const Item& item, int level) {
    // An item with two mystery skills uses both texts for them, the first taking the place and
    // colour of the ougi.
    const bool twoMysteries = rules::hasTwoMysterySkills(item);
    const SkillText ougi = twoMysteries ? getHigiMei(item, level, SkillSlot::First) : getOugiMei(item, level);
    const SkillText higi = twoMysteries ? getHigiMei(item, level, SkillSlot::Second) : getHigiMei(item, level);
    showSkill(*detailOugiText, ougi, ougiInk);
    showSkill(*detailHigiText, higi, higiInk);

    // A lock note is a line shorter than a description. Two of them stand together, and one keeps its distance.
    const float shift = higi.unlocked ? 0 : ougi.unlocked ? -skillLineHeight : lockNoteRise;
    // With the weapon layout's 163, an unlocked skill stays there. Locked below an unlocked one it
    // drops to 134, and if both are locked it rises to 191.
    detailHigiText->setY(layout_->higiY + shift);
}
