/*
 * Checks what the list panel shows for catalogue rows and how skill texts depend on an item's
 * level. The panel tests tap or scroll rows and read the texts back by their place on the screen;
 * the skill tests call the text functions directly.
 */
#include "Classes/home/list/ListPanel.h"
#include "Classes/home/list/SkillTexts.h"
#include "tests/home/ListTest.h"

namespace {

using ListPanelTest = ListTest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST_F(ListPanelTest, ACatalogueEntryKeepsNothingOfTheOneBefore) {
    sql("UPDATE ITEM SET GET_FLG = 1 WHERE ID = 150");
    startHome();
    openTab(Tab::Options);
    const auto entry = [](int id, const char* name) {
        return ListViewItem{.name = name, .item = home().itemDao.findById(id)};
    };
    // The names serve only as labels for `tapRow` to find. The order puts an entry with fewer
    // lines after a fuller one each time, so that leftovers would show.
    home().listPanel->showCatalogue({entry(1, "weapon"), entry(150, "magic"), entry(2, "unknown")}, "");

    tapRow("weapon");
    EXPECT_THAT(details(), IsSupersetOf({"Attack: 4", "Secret Skill: Double-Throw", "Mystery Skill: Triple-Throw"}));
    tapRow("magic");
    EXPECT_THAT(details(), Contains("Mystery Skill: Continuous Chant"));
    EXPECT_FALSE(shows("Secret Skill") || shows("times)"));
    tapRow("unknown");
    EXPECT_THAT(details(), IsSupersetOf({"????", "Not acquired"}));
    EXPECT_FALSE(shows("Skill") || look().sprite("yajirushi1.png"));
}

TEST_F(ListPanelTest, CatalogueRowsKeepTheirLayoutAfterOtherClicks) {
    startHome();
    openTab(Tab::Options);
    tapButton(HomeTag::BtnZukanBuki);
    const float x = look().text("No.001").value().rect.x;
    openTab(Tab::Options);
    // Row 10 is out of view at first. Its number must start at the same x as that of row 1, noted
    // before the extra click on the tab.
    scroll(5);
    EXPECT_EQ(look().text("No.010").value().rect.x, x);
}

TEST_F(ListPanelTest, EveryWeaponDescribesItsSkills) {
    startHome();
    for (const auto& weapon : home().itemDao.findByWhere("KIND <= 6")) {
        // Levels 4 and 5, then 8 and 9, lie on either side of the unlocking level: at 4 the text
        // still names Lv5, at 5 it gives the activation instead.
        EXPECT_THAT(getOugiMei(*weapon, 4).text, HasSubstr("Unlocked at Lv5")) << weapon->name;
        EXPECT_THAT(getOugiMei(*weapon, 5).text, HasSubstr("Activation ")) << weapon->name;
        EXPECT_THAT(getHigiMei(*weapon, 8).text, HasSubstr("Unlocked at Lv9")) << weapon->name;
        EXPECT_THAT(getHigiMei(*weapon, 9).text, HasSubstr("Activation ")) << weapon->name;
    }
    const Item finestArrow{.kind = ItemKind::Ya, .num = 20};
    EXPECT_THAT(getHigiMei(finestArrow, 5, SkillSlot::First).text, HasSubstr("Mystery Skill: Thunder Arrow"));
    EXPECT_THAT(getHigiMei(finestArrow, 9, SkillSlot::Second).text, HasSubstr("Mystery Skill: Multi Shot"));
}

}  // namespace
