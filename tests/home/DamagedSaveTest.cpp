#include "tests/home/HomeTest.h"
#include "tests/support/DamagedSave.h"

namespace {

using enum HomeTag;

class DamagedSave : public HomeTest, public testing::WithParamInterface<std::int64_t> {
protected:
    /// Closes what boxes come, such as that of the gems waiting to be credited.
    void closeBoxes() {
        for (int box = 0; box < 3; ++box) {
            wait(1.2);
            if (liveTags().contains(BtnClose)) tapButton(BtnClose);
        }
    }
};

TEST_P(DamagedSave, OpensEveryPageWithTheNearestOfWhatTheGameCouldHaveStored) {
    damageEveryNumber([this](const std::string& statement) { sql(statement); }, GetParam());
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

INSTANTIATE_TEST_SUITE_P(Home, DamagedSave, wildNumbers);

}  // namespace
