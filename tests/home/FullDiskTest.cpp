/*
 * Runs one test for each kind of action that saves progress, with the disk full at the moment of
 * saving. Each case of the table brings the game to the point just before the save, then performs
 * the last step while writes fail. Afterwards the database must be as it was, the player must be
 * told the reason, and nothing may be shown as if it had been granted. The game must then go on
 * once the message is closed.
 */
#include <functional>

#include "Classes/data/Schema.h"
#include "Classes/home/town/Shops.h"
#include "Classes/rules/Stamina.h"
#include "tests/home/ListTest.h"
#include "tools/soak/FaultyDisk.h"

namespace {

using enum HomeTag;

class SavingAction;

/// What the player does, the last step of which meets a full disk.
struct Action {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string assignments;  ///< to the progress record, before the start
    // Runs on a working disk, so it may store things itself.
    std::function<void(SavingAction&)> prepare;
    // Runs while the disk is full, and must be the step that saves.
    std::function<void(SavingAction&)> act;
    std::vector<std::string> neverShown;  ///< what the screen would show if the action had been stored
};

// GoogleTest prints a parameter through this, and the names of the cases are made from that print.
void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

// The table below holds plain functions and lambdas outside the class, which cannot reach
// protected members. The using declarations make public just what they need.
class SavingAction : public ListTest, public testing::WithParamInterface<Action> {
public:
    // The cases reach these from outside.
    using ListTest::game;
    using ListTest::home;
    using ListTest::openTab;
    using ListTest::own;
    using ListTest::returnFromRun;
    using ListTest::sql;
    using ListTest::tap;
    using ListTest::tapButton;
    using ListTest::tapRow;
    using ListTest::wait;

protected:
    // Reads every table of the schema in full, so that a change anywhere counts, not only where
    // the action should write.
    std::vector<std::vector<SqlRow>> content() {
        std::vector<std::vector<SqlRow>> tables;
        for (const TableDefinition& table : tableDefinitions())
            tables.push_back(sql("SELECT * FROM " + table.tableName));
        return tables;
    }
};

TEST_P(SavingAction, StoresNothingAndTellsThePlayerWhy) {
    const Action& action = GetParam();
    setInfo(action.assignments);
    startHome();
    action.prepare(*this);
    wait(0.6);
    // Taken after the preparation, whose own writes are not in question.
    const auto before = content();
    {
        // The fault covers this block only. The comparison below and the rest of the game have a
        // working disk again.
        const soak::FaultyDisk disk(soak::DiskFault::Breakdown, 0, ENOSPC);
        action.act(*this);
        wait(0.5);
    }
    EXPECT_EQ(content(), before) << "stored in part";
    EXPECT_TRUE(shows("Your progress could not be saved:"));
    EXPECT_TRUE(shows("the disk is full."));
    // Leaves time for a late animation or message to appear, so that a reward granted after the
    // error is caught too.
    wait(4);
    // Some cases list nothing here and rest on the database and the message alone.
    for (const std::string& granted : action.neverShown) EXPECT_FALSE(shows(granted)) << granted;

    tapButton(BtnClose);
    EXPECT_FALSE(shows("Your progress could not be saved:"));
    EXPECT_FALSE(liveTags().empty()) << "the game goes on";
}

// Shared by the cases whose last step is to confirm with OK.
void tapOk(SavingAction& test) {
    test.tapButton(BtnOk);
}

// One case for each way of saving. The assignments are the body of an UPDATE, so they must not be
// empty, and some only name a harmless value.
const Action actions[] = {
    {.name = "Purchase",
     .assignments = "GOLD = 1000",
     .prepare =
         [](SavingAction& test) {
             test.openTab(Tab::Town);
             test.tapButton(Shop::Weapons);
             test.wait(0.6);
             // Chooses without buying: the OK that follows is what must fail.
             test.tapRow("Wooden Arrow");
         },
     .act = tapOk,
     .neverShown = {shopInfo(Shop::Weapons).thanks}},
    {.name = "Equip",
     .assignments = "STAGE = 12",
     .prepare =
         [](SavingAction& test) {
             test.own(2, 2);
             test.openTab(Tab::Equipment);
             // The first slot on the left, where the dagger may replace the knife.
             test.tap(140, 473);
             test.tapRow("Dagger");
         },
     .act = tapOk,
     .neverShown = {"Dagger Lv2"}},
    {.name = "Buddy",
     .assignments = "STAGE = 12",
     .prepare =
         [](SavingAction& test) {
             test.own(302, 3);
             test.openTab(Tab::Character);
             test.tapButton(BtnOtomo);
             test.tapRow("Harpy");
         },
     .act = tapOk,
     .neverShown = {"Harpy"}},
    {.name = "Character",
     .assignments = "LEVEL = 10",
     .prepare = [](SavingAction& test) { test.openTab(Tab::Character); },
     .act = [](SavingAction& test) { test.tapButton(BtnLeft); },
     .neverShown = {"Swordsman"}},
    {.name = "Rename",
     .assignments = "STAGE = 12",
     .prepare =
         [](SavingAction& test) {
             test.openTab(Tab::Character);
             test.tapButton(BtnName);
             // Typed but not yet confirmed, so the old name is still the stored one.
             test.game().type("Kim");
         },
     .act = tapOk,
     .neverShown = {"Kim"}},
    {.name = "StaminaRefill",
     .assignments = "JUEL = 15, KODO_P = 0, TIMESTAMP = '" + rules::staminaTimestamp(1'700'000'000) + "'",
     .prepare =
         [](SavingAction& test) {
             test.tapButton(StageIcon, 2);
             test.wait(0.5);
             // With no stamina left this brings the offer of a refill instead of a battle, and
             // BtnUse then spends the gems.
             test.tapButton(BtnLevel1);
         },
     .act = [](SavingAction& test) { test.tapButton(BtnUse); },
     .neverShown = {"Full"}},
    {.name = "StageStart",
     .assignments = "STAGE = 12",
     .prepare =
         [](SavingAction& test) {
             test.tapButton(StageIcon, 2);
             // Here the tap on the level is itself the saving step, as there is stamina to spend.
             test.wait(0.5);
         },
     .act = [](SavingAction& test) { test.tapButton(BtnLevel1); }},
    {.name = "Setting",
     .assignments = "SOUND_VOL = 5",
     .prepare = [](SavingAction& test) { test.openTab(Tab::Options); },
     .act = [](SavingAction& test) { test.tapButton(BtnSoundMinus); }},
    {.name = "ArenaPrizes",
     .assignments = "STAGE = 12",
     .prepare = [](SavingAction&) {},
     .act = [](SavingAction& test) { test.returnFromRun(Town::Town1, 3); },
     .neverShown = {"new record", "Get!"}},
    {.name = "StoryEvent",
     .assignments = "STAGE = 12",
     .prepare =
         [](SavingAction& test) {
             test.openTab(Tab::Town);
             // Set only once the town is open, and in both places: the running scene goes by its
             // loaded record, which a statement to the database does not change. The tap on the
             // shop then meets the waiting event.
             test.sql("UPDATE INFO SET EVENT2_FLG = 1");
             test.home().info->event2Flg = EventState::Pending;
         },
     .act = [](SavingAction& test) { test.tapButton(Shop::Weapons); },
     .neverShown = {"The stone is back"}},
    {.name = "GemCredit",
     .assignments = "STAGE = 12",
     .prepare = [](SavingAction& test) { test.home().juelSet(5); },
     .act = [](SavingAction& test) { test.wait(2); },
     .neverShown = {"You got 5 Gems!"}},
};

// The cases are copied from the array, and each is named by its print.
INSTANTIATE_TEST_SUITE_P(OnAFullDisk, SavingAction, testing::ValuesIn(actions), testing::PrintToStringParamName());

}  // namespace
