/*
 * Runs a page that switches between its plain controls, a catalogue and a help sheet. showMenu6
 * builds the nodes once per showing and must run before clicks or closing, which use them
 * unchecked. Clicks go through onClickMenu6, which opens or closes a view itself or passes the tag
 * to sharing or settings. The catalogue and help sheet borrow the shared list panel, and show()
 * sets which groups are visible.
 */
#include "Classes/home/options/OptionsPage.h"

#include <cstdio>

#include "Classes/home/MenuScene.h"
#include "Classes/home/list/ListPanel.h"

using engine::Vec2;

namespace {

constexpr char weaponKinds[] = "KIND IN (1,2,3,4,5,6,7,8)";
/// Leaves out the slot frames and the rows that nothing awards.
constexpr char armourKinds[] = "KIND IN (9,10) AND ID NOT IN (249,250,251,273,274,276)";

struct HelpIcon {
    const char* frame;
    Vec2 position;
    float scale;
};

constexpr HelpIcon helpIcons[] = {
    {"exp", {108, 444}, 1.8f},     {"gold", {205, 449}, 1.4f},     {"juel", {111, 407}, 1.6f},
    {"takara", {111, 366}, 1.55f}, {"takara2", {162, 326}, 1.55f}, {"ijo1", {106, 164}, 1.8f},
    {"ijo2", {106, 122}, 1.8f},    {"ijo3", {106, 82}, 1.8f},      {"ijo4", {106, 41}, 1.8f},
};

struct HelpLine {
    const char* text;
    Vec2 position;
    int size = 28;
};

constexpr HelpLine helpLines[] = {
    {"[Battles]", {110, 486}},
    {"XP", {158, 448}},
    {"Gold: earned from every enemy you defeat.", {245, 448}},
    {"Gems: enemies drop them very rarely.", {158, 407}},
    {"Chests: enemies drop them now and then.", {158, 367}},
    {"“Rare Chests” turn up more rarely still.", {208, 327}},
    {"[Status ailments]", {110, 247}},
    {" They wear off in time, or at once with a recovery item.", {110, 210}, 27},
    {"Poison: your HP keeps falling.", {158, 168}},
    {"Paralysis: you can only select items.", {158, 127}},
    {"Skill Seal: secret and mystery skills won't activate.", {158, 86}},
    {"Sluggish: weapons take twice as long to prepare.", {158, 45}},
};

/// The catalogues grow with the story, so as not to give away what lies ahead.
const char* stageCondition(int stage) {
    if (stage < 60) return " AND STAGE < 60";
    return stage < 80 ? " AND STAGE <= 99" : "";
}

std::string catalogueName(std::size_t number, const Item& item) {
    // Forty characters suffice even for a 20-digit number: 3 for "No.", 20 digits, 8 spaces and
    // the terminator make 32. The spaces leave the gap in which the row's icon stands.
    char label[40];
    std::snprintf(label, sizeof label, "No.%03zu        ", number);
    return label + (item.getFlg == GetState::NotGot ? "????" : item.name);
}

}  // namespace

void OptionsPage::showMenu6() {
    // The group has to exist first, because settings and sharing add their nodes to it.
    controls_ = addGroup(page_);
    settings_.emplace(scene_, *controls_);
    sharing_.emplace(scene_, *controls_);
    addButton(*controls_, "btnHelp", HomeTag::BtnHelp, {250, 245});

    catalogueButtons_ = addGroup(page_);
    addButton(*catalogueButtons_, "btnZukanBuki", HomeTag::BtnZukanBuki, {29, 245});
    addButton(*catalogueButtons_, "btnZukanBougu", HomeTag::BtnZukanBougu, {29, 145});

    buildHelpSheet();
    // The button hangs on the shared panel rather than on the page, so show() must hide it again
    // before another page opens that panel.
    btnBatsu = addButton(scene_.listPanel->node(), "btnBatsu", HomeTag::BtnBatsu, {12, 454}, 3);
    show(View::Plain);
}

void OptionsPage::buildHelpSheet() {
    optionsAnchor = addGroup(scene_.listPanel->node());
    for (const HelpIcon& icon : helpIcons) addSprite(*optionsAnchor, icon.frame, icon.position)->setScale(icon.scale);
    for (const HelpLine& line : helpLines) {
        addText(*optionsAnchor, line.position,
                {.size = line.size, .font = FontType::RobotoCondensed, .color = panelInk}, line.text);
    }
}

void OptionsPage::onClickMenu6(ButtonSprite& button) {
    switch (const HomeTag tag = tagOf(button)) {
        case HomeTag::BtnZukanBuki: openCatalogue(weaponKinds); break;
        case HomeTag::BtnZukanBougu: openCatalogue(armourKinds); break;
        case HomeTag::BtnHelp: openHelpSheet(); break;
        case HomeTag::BtnBatsu: closePanel(); break;
        case HomeTag::BtnTweet:
        case HomeTag::BtnLine: sharing_->onClick(tag); break;
        // Settings ignores tags it does not know, so this can take whatever is left.
        default: settings_->onClick(tag); break;
    }
}

void OptionsPage::openCatalogue(const std::string& kinds) {
    // The sort order must come last, after the optional stage clause. At stage 30 the tail reads
    // "AND GET_FLG >= 0 AND STAGE < 60 ORDER BY KIND, NUM".
    const std::string condition = kinds + " AND GET_FLG >= 0" + stageCondition(info.stage) + " ORDER BY KIND, NUM";
    std::vector<ListViewItem> rows;
    int obtained = 0;
    for (const std::shared_ptr<Item>& item : scene_.itemDao.findByWhere(condition)) {
        // The number is the row's place in this result, not the NUM column: the first row finds
        // rows empty and becomes No.001.
        rows.push_back({.name = catalogueName(rows.size() + 1, *item), .item = item});
        // Items not obtained still get a row, so the count line compares those obtained with all
        // that are listed, not with the whole game.
        if (item->getFlg > GetState::NotGot) ++obtained;
    }
    const std::string countLine = "You got   " + std::to_string(obtained) + " / " + std::to_string(rows.size());
    scene_.listPanel->showCatalogue(std::move(rows), countLine);
    show(View::Catalogue);
}

void OptionsPage::openHelpSheet() {
    // The blank catalogue supplies the panel's background and clears its details, leaving room for
    // the sheet drawn over it.
    scene_.listPanel->showBlank();
    show(View::HelpSheet);
}

void OptionsPage::closePanel() {
    scene_.listPanel->close();
    show(View::Plain);
}

void OptionsPage::show(View view) {
    controls_->setVisible(view == View::Plain);
    // The catalogue buttons stay during a catalogue, so the player can go straight from one to the
    // other.
    catalogueButtons_->setVisible(view != View::HelpSheet);
    optionsAnchor->setVisible(view == View::HelpSheet);
    btnBatsu->setVisible(view != View::Plain);
}
