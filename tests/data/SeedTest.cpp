/*
 * Checks the seeded content against sample rows and rules written out here, so that a slip in one
 * of the large tables is noticed. The samples pin the order of the columns, since each row is
 * joined into one text. Most rules are put as a search for rows that break them, which must find
 * none; the others walk through the records in order.
 */
#include <array>
#include <map>

#include "Classes/data/Daos.h"
#include "Classes/data/Schema.h"
#include "tests/data/SaveTest.h"

namespace {

class Seed : public OpenSaveTest {
protected:
    /// The first matching row, with its values separated by bars.
    std::string row(const std::string& from) const {
        std::string text;
        const auto rows = sql("SELECT * FROM " + from);
        // Throws when no row matches. A null or a fraction throws as well, as the conversion below
        // knows only integers and text.
        for (const SqlValue& value : rows.at(0)) {
            const auto* number = std::get_if<std::int64_t>(&value);
            text += (number ? std::to_string(*number) : std::get<std::string>(value)) + "|";
        }
        return text;
    }

    // Takes the table and its condition as one text, which is also the message, so a failure names
    // the broken rule.
    void expectNone(const std::string& rows) const { EXPECT_EQ(count(rows), 0) << rows; }
};

// Leaves out bosses and the rows numbered from 90 on, such as the treasure box with 99.
const std::string ordinaryFoes = "MON WHERE STAGE > 10 AND NUM < 90 AND BOSS = 0";

TEST_F(Seed, TheSchemaHasItsColumnsInOrder) {
    EXPECT_EQ(tableDefinitions().back().createSql, "CREATE TABLE IF NOT EXISTS JUEL(JUEL_GET INTEGER NOT NULL)");
    // The dots leave the time stamp open, and a group such as (0\|){5} stands for five columns in
    // a row that hold 0.
    EXPECT_THAT(row("INFO"),
                testing::MatchesRegex(R"(0\|0\|0\|11\|1\|0\|1\|1\|0\|3\|3\|60\|60\|....-..-.. ..:..:..\|\|)"
                                      R"((0\|){5}1\|1\|5\|5\|(0\|){16}-1\|(0\|){14}4\|)"));
    const std::pair<const char*, const char*> rows[] = {
        {"SOUBI", "1|2|3|0|0|4|0|0|0|0|5|"},
        {"MOTIMONO WHERE ID = 3", "3|171|3|0|"},
        {"PLAYER", "1|Lord|7|8|7|6|7|7|1|0|Gold × 1.2|4|Secret Skill activation % × 1.2 for all weapons|2|"},
        {"ITEM", "1|1|1|1|11|100|0|1|1|Knife||1|4|2|5|50|98|1|"},
        {"ITEM WHERE ID = 92", "92|74|0|1|99|256000|0|5|12|Giant’s Ax||3|210|15|99|10|100|1|"},
        {"ITEM WHERE ID = 358",
         "358|99|0|0|99|10|0|10|83|Vampire ring|HP&BP recovery = 10% of dealt \nDamage|0|10|0|0|0|0|1|"},
        {"STAGE", "901|1|1|1|10|0|0|"},
        {"STAGE WHERE ID = 256", "256|99|4|540|9|54|0|"},
        {"MON", "99|99|0|Treasure Box|1|0|4|4|3|3|0|0|31|100|31|0|0|0|0|0|0|"},
        {"MON WHERE STAGE = 66 AND NUM = 2", "66|2|0|Ifrit|98|18|12|12|15|7|7|6|110|30|111|10|51|111|155|110|0|"},
    };
    for (const auto& [from, expected] : rows) EXPECT_EQ(row(from), expected);
}

TEST_F(Seed, EveryReferenceLeadsToAFittingRow) {
    // The inner query gives one row for each pair of KIND and NUM that occurs more than once.
    expectNone("(SELECT 1 FROM ITEM GROUP BY KIND, NUM HAVING count(*) > 1)");
    expectNone("MON WHERE STAGE > 10 AND STAGE NOT IN (SELECT STAGE FROM STAGE)");
    expectNone("STAGE WHERE STAGE NOT IN (SELECT STAGE FROM MON)");
    for (const std::string drop : {"ITEM_ID", "ITEM_ID2"}) {
        // Foes that drop nothing are left out, as their item numbers need not lead anywhere.
        expectNone("MON WHERE ITEM_ENCOUNT > 0 AND " + drop + " NOT IN (SELECT ID FROM ITEM WHERE KIND <= 10)");
    }
    for (int slot = 1; slot <= 5; ++slot) {
        // The added 0 lets an empty slot pass.
        expectNone("MON WHERE BUKI" + std::to_string(slot) +
                   "_ITEM_ID NOT IN (SELECT ID FROM ITEM WHERE KIND <= 7 OR KIND = 11 UNION SELECT 0)");
    }
}

TEST_F(Seed, EveryStageListsItsFoesInOrderAndEndsWithItsBoss) {
    // A stage has a row for each rank; taking the first rank visits each stage number once.
    for (const auto& stage : StageDao().findByWhere("RANK = 1")) {
        const auto foes = MonDao().findByWhere("STAGE = " + std::to_string(stage->stage) + " AND NUM < 90");
        // Relies on the order in which the records come: the numbers must run 1, 2, 3 without a
        // gap or a repeat.
        for (int i = 0; i < std::ssize(foes); ++i) EXPECT_EQ(foes[i]->num, i + 1) << stage->stage;
        EXPECT_GT(foes.back()->boss, 0) << stage->stage;
    }
}

TEST_F(Seed, OrdinaryFoesKeepToTheirAreasRanges) {
    const std::array measures{"HP",
                              "BP",
                              "TIKARA",
                              "SHUBI",
                              "HAYASA",
                              "UN",
                              "EXP",
                              "GOLD",
                              "sign(BUKI1_ITEM_ID) + sign(BUKI2_ITEM_ID) + sign(BUKI3_ITEM_ID) + "
                              "sign(BUKI4_ITEM_ID) + sign(BUKI5_ITEM_ID)",
                              "ITEM_ENCOUNT",
                              "ITEM_ENCOUNT2"};
    // One line for each area, with one field for each measure in the order above. The third field
    // of the first line, 3-4, demands a TIKARA of 3 or 4 from the ordinary foes of stages 11 to
    // 19.
    const std::array areas{
        "15-28 10-14 3-4 3-5 3-5 3 3-4 3-4 1-2 18 6",
        "25-38 12-15 4-6 4-6 3-5 3-4 3-4 3-4 2-3 15 5",
        "35-55 12-15 5-8 5-8 3-5 3 4-5 3-5 1-3 12 4",
        "48-70 13-17 6-10 6-9 4-6 3-6 4-6 4-6 2-3 9 3",
        "65-85 15-18 9-11 9-11 4 3 4-6 4-7 3-4 6 2",
        "80-100 16-19 11-13 11-13 4-15 4-8 5-8 5-7 3-5 30 10",
        "95-125 17-22 13-17 13-17 4-17 4-9 7-9 5-7 3-5 20 7",
        "110-135 20-28 15-20 15-20 8-10 5-7 9-12 5-7 3-5 12 6",
        "115-144 23-33 18-24 16-22 9-11 6-8 12-14 6-8 4-5 8 4",
    };
    for (std::size_t area = 1; area <= areas.size(); ++area) {
        const auto ranges = splitWhitespace(areas[area - 1]);
        for (std::size_t i = 0; i < measures.size(); ++i) {
            // A field without a dash gives a single piece that is both front and back, so 3
            // becomes BETWEEN 3 AND 3.
            const auto bounds = splitString(ranges.at(i), "-");
            // Whole-number division turns a stage into its area: 66 / 10 is 6.
            expectNone(ordinaryFoes + " AND STAGE / 10 = " + std::to_string(area) + " AND " + measures[i] +
                       " NOT BETWEEN " + bounds.front() + " AND " + bounds.back());
        }
    }
    // In the upper areas some measures are tied to UN, which the ranges alone would not show.
    expectNone(ordinaryFoes + " AND STAGE > 80 AND GOLD != UN");
    expectNone(ordinaryFoes + " AND STAGE > 90 AND (HAYASA != UN + 3 OR EXP != UN + 6)");
}

TEST_F(Seed, TheLevelTableRisesInRoundStepsThroughItsLandmarks) {
    const auto levels = ExpDao().findAll();
    // Starts at the second level, because each is compared with the one before. The first is
    // covered by the landmarks.
    for (int i = 1; i < std::ssize(levels); ++i) {
        const int exp = levels[i]->exp;
        // The larger the number, the rounder it must be: 418400 lies below a million and has to be
        // a multiple of 100, while 969890000 has to be one of 10000.
        const int unit = exp < 10'000 ? 10 : exp < 1'000'000 ? 100 : exp < 100'000'000 ? 1000 : 10'000;
        EXPECT_EQ(levels[i]->level, i + 1);
        EXPECT_GT(exp, levels[i - 1]->exp);
        EXPECT_EQ(exp % unit, 0) << exp;
    }
    const std::map<int, int> landmarks{{1, 0}, {2, 10}, {10, 590}, {100, 418400}, {500, 99696000}, {1000, 969890000}};
    // Levels count from 1 and the list from 0.
    for (const auto& [level, exp] : landmarks) EXPECT_EQ(levels.at(level - 1)->exp, exp);
}

}  // namespace
