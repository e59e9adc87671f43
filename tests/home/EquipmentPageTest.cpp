/*
 * Plays the equipment page: choosing weapons, items and armour for the slots, and reading the
 * details of a piece. Possessions are added with own() before the page opens, a slot is tapped by
 * its place on the screen, and a row is chosen and confirmed with OK. Which rows are offered
 * depends on what the other slots hold.
 */
#include "tests/home/ListTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class EquipmentPageTest : public ListTest {
protected:
    void openPage() {
        startHome();
        openTab(Tab::Equipment);
    }

    /// Taps the slot of that number in the frame on the left or right, while three slots are usable.
    void tapLeftSlot(int number) { tap(140, slotY(number)); }
    void tapRightSlot(int number) { tap(706, slotY(number)); }

private:
    // Slots lie 133 apart, with the first at 473, the second at 340 and the third at 207.
    static float slotY(int number) { return static_cast<float>(606 - 133 * number); }
};

TEST_F(EquipmentPageTest, AWeaponSlotOffersWhatNoOtherSlotHolds) {
    const auto dagger = own(2, 2);
    // The second number is a level for a weapon but an amount for an item: this one is listed as
    // "× 2".
    own(172, 2);
    openPage();
    tapLeftSlot(1);
    EXPECT_THAT(rowNames(), ElementsAre("Knife Lv1", "Dagger Lv2"));
    EXPECT_FALSE(hasButton(HomeTag::BouguSlot));
    tapRow("Knife");
    // The knife is already in this slot, so there is nothing to confirm.
    EXPECT_FALSE(hasButton(HomeTag::BtnOk));

    tapButton(HomeTag::BtnKindItem);
    EXPECT_THAT(rowNames(), ElementsAre("Healing Potion × 2"));
    EXPECT_THAT(details(), Not(Contains("Knife Lv1")));
    tapLeftSlot(3);
    // The potion sits in slot 3, so it is offered here but was missing from the list of slot 1.
    EXPECT_THAT(rowNames(), ElementsAre("Potion × 3", "Healing Potion × 2"));

    tapButton(HomeTag::BtnKindBuki);
    tapRow("Dagger");
    tapButton(HomeTag::BtnOk);
    // Slot 1 keeps the knife, row 1, and slot 3 has given up its potion for the dagger.
    EXPECT_THAT(sql("SELECT BUKI1_MOTIMONO_ID, BUKI3_MOTIMONO_ID FROM SOUBI"), ElementsAre(SqlRow{1, dagger}));
    EXPECT_TRUE(shows("Dagger Lv2") && hasButton(HomeTag::BouguSlot));
}

TEST_F(EquipmentPageTest, OnlyOneBodyArmourIsWornAndItsDefenceShowsInAnySlot) {
    const auto scale = own(192);
    const auto bangle = own(211);
    openPage();
    tapRightSlot(3);
    // The body armours are missing because another slot already holds one.
    EXPECT_THAT(rowNames(), ElementsAre("Bronze Bangle"));
    // While armour is being chosen its frame stands on the left, so this tap reaches the first
    // armour slot, not a weapon slot.
    tapLeftSlot(1);
    EXPECT_THAT(rowNames(), ElementsAre("Leather Armor", "Scale Armor", "Bronze Bangle"));
    tapRow("Bronze Bangle");
    tapButton(HomeTag::BtnOk);

    // The bangle has taken the place of the Leather Armor, so another slot may now hold a body
    // armour.
    tapRightSlot(2);
    tapRow("Scale Armor");
    tapButton(HomeTag::BtnOk);
    EXPECT_THAT(sql("SELECT BOUGU1_MOTIMONO_ID, BOUGU2_MOTIMONO_ID FROM SOUBI"), ElementsAre(SqlRow{bangle, scale}));

    tapRightSlot(2);
    EXPECT_THAT(details(), Contains("Defense: 7"));
    tapLeftSlot(1);
    EXPECT_FALSE(shows("Defense: "));

    openTab(Tab::Character);
    EXPECT_TRUE(shows("+3") && shows("+7")) << "a tenth of 27 HP, and the armour's defence";
    EXPECT_FALSE(hasButton(HomeTag::BukiSlot) || hasButton(HomeTag::BouguSlot));
    openTab(Tab::Equipment);
    // Changing the tab ended the choice of armour, so the weapon frame must be back in its usual
    // place.
    EXPECT_EQ(look().button(toInt(HomeTag::BukiSlot)).value().rect.x, 68);
}

TEST_F(EquipmentPageTest, TheDetailsShowWhatALevelBrings) {
    own(3, 7);
    own(150, 3);
    own(333, 9);
    openPage();
    tapLeftSlot(1);
    EXPECT_THAT(details(), IsSupersetOf({"Attack: 4", "Secret Skill: Unlocked at Lv5"}));
    EXPECT_TRUE(shows("(Type: Short Sword A)"));

    // At level 7 the secret skill, due at 5, is named, while the mystery skill still waits for 9.
    // The Sword Of Gram below, at level 9, names its own.
    tapRow("Kunai");
    EXPECT_THAT(details(), IsSupersetOf({"Attack: 10 (+3) ", "Durability: 4 (+2) ", "BP Cost: 10 (-3) ",
                                         "Secret Skill: Double-Throw", "Mystery Skill: Unlocked at Lv9"}));
    tapRow("Wind");
    EXPECT_THAT(details(), IsSupersetOf({"Damage: Consumed BPx1.4", "                (+0.2times)"}));
    EXPECT_FALSE(shows("Secret Skill"));
    tapRow("Sword Of Gram");
    EXPECT_THAT(details(), IsSupersetOf({"Mystery Skill: High Drain", "Mystery Skill: Triple Star"}));
}

}  // namespace
