#include <limits>

#include "Classes/data/Schema.h"
#include "tests/home/HomeTest.h"

namespace {

using enum HomeTag;

/// A save whose rows all read, though every number of the player's own records holds the same wild value.
class DamagedSave : public HomeTest, public testing::WithParamInterface<std::int64_t> {
protected:
    template <class Record>
    void damage() {
        const Table<Record>& table = tableOf<Record>();
        for (const Column<Record>& column : table.columns) {
            if (!column.range || column.name == "ID") continue;
            sql("UPDATE " + table.name + " SET " + column.name + " = " + std::to_string(GetParam()));
        }
    }

    /// Closes what boxes come, such as that of the gems waiting to be credited.
    void closeBoxes() {
        for (int box = 0; box < 3; ++box) {
            wait(1.2);
            if (liveTags().contains(BtnClose)) tapButton(BtnClose);
        }
    }
};

TEST_P(DamagedSave, OpensEveryPageWithTheNearestOfWhatTheGameCouldHaveStored) {
    damage<Info>();
    damage<Player>();
    damage<Motimono>();
    damage<Soubi>();
    damage<Juel>();
    // The lowest would begin a new game with its first battle, and cover each page with its help.
    setInfo("EVENT1_FLG = 2, HELP1_FLG = 1, HELP2_FLG = 1, HELP3_FLG = 1, HELP4_FLG = 1, HELP8_FLG = 1");
    startHome();
    closeBoxes();
    for (const Tab tab : {Tab::Character, Tab::Equipment, Tab::Town, Tab::Arena, Tab::Options, Tab::Stage}) {
        openTab(tab);
        closeBoxes();
        ASSERT_TRUE(isHome());
    }
    openTab(Tab::Character);
    tapButton(BtnOtomo);
    wait(0.6);
    EXPECT_LE(spriteCount("heart.png") + spriteCount("heart1.png"), 5 * 500) << "a heart for every two levels";
    tapButton(BtnCancel);
    EXPECT_FALSE(home().isCovered());
}

INSTANTIATE_TEST_SUITE_P(Home, DamagedSave,
                         testing::Values(std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min(), std::numeric_limits<int>::max(),
                                         std::numeric_limits<int>::min()));

}  // namespace
