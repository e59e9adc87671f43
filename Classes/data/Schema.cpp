/*
 * Holds the single description of the save's tables, from which the creation SQL and the
 * conversion between rows and records both follow. Each `tableOf` specialization pairs column
 * names with member pointers, and `Column` turns every pair into a function that reads the field
 * and one that writes it as an SQL literal. Numbers are clamped to their range on the way in, so a
 * damaged save still yields values that the game can handle. `tableDefinitions` passes the same
 * tables through `define` to get the SQL. Fields that live only in memory, such as
 * `Player::nowHp`, have no entry and are neither stored nor read.
 */
#include "Classes/data/Schema.h"

#include <limits>

#include "Classes/common/Constants.h"

namespace {

// These two only tell `update` what to do. Reading treats both kinds alike, so a kept column is
// clamped too, but the corrected value does not go back to the file through `update`.
constexpr Update written = Update::Writes;
constexpr Update kept = Update::Keeps;

constexpr char text[] = "TEXT NOT NULL";
// In SQLite this makes the column the row's own id: an insert that leaves it out gets a fresh one.
// AUTOINCREMENT also keeps the ids of deleted rows from being used again, so an old id left in a
// `SOUBI` slot cannot come to mean a newer item.
constexpr char key[] = "INTEGER PRIMARY KEY AUTOINCREMENT";
// The default applies when an insert leaves the column out. DATETIME('now') alone would give UTC,
// so 'localtime' is needed for local time, and SQLite requires the parentheses around an
// expression used as a default. Unlike the other declarations, this one allows NULL.
constexpr char timestamp[] = "TIMESTAMP DEFAULT (DATETIME('now','localtime'))";

// What the game can store. Where play sets no limit of its own, as for gold, the bound lies far beyond any game, and
// keeps the sums that the game makes of these values from overflowing.
constexpr std::int64_t intMax = std::numeric_limits<int>::max();
// Also used for the `OnOff` and `HelpState` fields. The clamp comes before the cast to the enum,
// so a stored 7 becomes 1 and a stored -3 becomes 0.
constexpr Range flag{0, 1};
// A negative id is read as 0, which in `SOUBI` empties the slot. The upper bound is the largest
// value that the `int` fields can take without being cut off.
constexpr Range rowId{0, intMax};  // 0 for none
constexpr Range gems{0, 999'999'999};
// The bounds are the first and last states by value. A state added outside them would be clamped
// away at the next read, so the range has to grow with the enum.
constexpr Range story{toInt(EventState::NotReached), toInt(EventState::Seen)};
constexpr Range share{toInt(ShareState::NotRewarded), toInt(ShareState::Rewarded)};
// Serves both ids and `PLAYER_COUNT`, as the highest id and the highest count are the same number,
// `characterCount`.
constexpr Range character{toInt(CharacterId::Lord), characterCount};
// A stored 9 is read as 5 and a stored 0 as 1. An index below the number read is therefore one
// that `Soubi::buki` and `Soubi::bougu` accept.
constexpr Range slots{1, Soubi::slotCount};
constexpr Range stamina{0, 99'999};
constexpr Range volume{0, 10};
constexpr Range arenaRecord{0, 99};
constexpr Range statIndex{toInt(StatIndex::Hp), toInt(StatIndex::Un)};
constexpr Range itemId{0, 9'999};
// Arena modes share the column with stage numbers, so this range starts at 1 and has no `nearest`
// function: a number between two areas is left as it stands.
constexpr Range stageOrArena{1, finalStage};
constexpr Range rating{0, 99'999};  // a growth rating, a foe's stat, an item's durability
constexpr Range reward{0, 99'999};
constexpr Range percent{0, 9'999};
constexpr Range levelOfFoes{1, 999};

// Builds the creation statement from the column list. For `Juel` that is "CREATE TABLE IF NOT
// EXISTS JUEL(JUEL_GET INTEGER NOT NULL)". `furtherColumns` is appended as it is, so it must bring
// its own leading comma.
template <class Record>
TableDefinition define(const std::string& furtherColumns = "") {
    const Table<Record>& table = tableOf<Record>();
    std::string columns;
    // The order of the list becomes the order of the columns in the file.
    for (const Column<Record>& column : table.columns) {
        appendToList(columns, column.name + " " + column.declaration);
    }
    // A table that already exists is left untouched, so a column added or changed in the list does
    // not reach an older save by this statement alone.
    return {table.name, "CREATE TABLE IF NOT EXISTS " + table.name + "(" + columns + furtherColumns + ")"};
}

}  // namespace

// `GOLD` may exceed the range of `int` because its field has 64 bits; the bounds of the other
// numbers must fit an `int`. `STAGE` is clamped first and then passed to `stageAtOrBelow`, which
// takes an `int` and replaces numbers between the bounds that are no stage. `PLAYER_ID2` admits 0,
// and `EVENT1_FLG` starts at `NewGame` where the other events start at `NotReached`. `HELP10_FLG`
// has the range of an arena record, since that is what it holds.
template <>
const Table<Info>& tableOf() {
    // Built at the first call and shared from then on, so the reference stays valid while the game
    // runs and callers need not copy the table.
    static const Table<Info> table{
        "INFO",
        {
            {"GOLD", &Info::gold, written, {0, 999'999'999'999'999}},
            {"JUEL", &Info::juel, written, gems},
            {"JUEL_GET", &Info::juelGet, written, gems},
            {"STAGE", &Info::stage, written, {firstStage, finalStage, stageAtOrBelow}},
            {"LEVEL", &Info::level, written, {1, 999}},  // the highest hero level
            {"EXP", &Info::exp, written, {0, intMax}},
            {"PLAYER_COUNT", &Info::playerCount, kept, character},
            {"PLAYER_ID", &Info::playerId, written, character},
            {"PLAYER_ID2", &Info::playerId2, kept, {0, characterCount}},
            {"BUKI_SU", &Info::bukiSu, written, slots},
            {"BOUGU_SU", &Info::bouguSu, written, slots},
            {"KODO_P", &Info::kodoP, written, stamina},
            {"KODO_P_MAX", &Info::kodoPMax, written, stamina},
            {"TIMESTAMP", &Info::timestamp, written, timestamp},
            {"LOGIN_TIMESTAMP", &Info::loginTimestamp, written, timestamp},
            {"TOGIJO_CLEAR_SU", &Info::togijoClearSu, written, arenaRecord},
            {"TOGIJO_CLEAR_SU2", &Info::togijoClearSu2, written, arenaRecord},
            {"TWITTER_FLG", &Info::twitterFlg, written, share},
            {"LINE_FLG", &Info::lineFlg, written, share},
            {"USAGI_FLG", &Info::usagiFlg, written, flag},
            {"MUSIC_FLG", &Info::musicFlg, written, flag},
            {"SOUND_FLG", &Info::soundFlg, written, flag},
            {"MUSIC_VOL", &Info::musicVol, written, volume},
            {"SOUND_VOL", &Info::soundVol, written, volume},
            {"LOW_FLG", &Info::lowFlg, written, flag},
            {"HELP1_FLG", &Info::help1Flg, written, flag},
            {"HELP2_FLG", &Info::help2Flg, written, flag},
            {"HELP3_FLG", &Info::help3Flg, written, flag},
            {"HELP4_FLG", &Info::help4Flg, written, flag},
            {"HELP5_FLG", &Info::help5Flg, written, flag},
            {"HELP6_FLG", &Info::help6Flg, written, flag},
            {"HELP7_FLG", &Info::help7Flg, written, flag},
            {"HELP8_FLG", &Info::help8Flg, written, flag},
            {"HELP9_FLG", &Info::help9Flg, written, flag},
            {"HELP10_FLG", &Info::help10Flg, written, arenaRecord},
            {"HELP11_FLG", &Info::help11Flg, written, flag},
            {"HELP12_FLG", &Info::help12Flg, written, flag},
            {"HELP13_FLG", &Info::help13Flg, written, flag},
            {"HELP14_FLG", &Info::help14Flg, written, flag},
            {"HELP15_FLG", &Info::help15Flg, written, flag},
            {"EVENT1_FLG", &Info::event1Flg, written, {toInt(EventState::NewGame), toInt(EventState::Seen)}},
            {"EVENT2_FLG", &Info::event2Flg, written, story},
            {"EVENT3_FLG", &Info::event3Flg, written, story},
            {"EVENT4_FLG", &Info::event4Flg, written, story},
            {"EVENT5_FLG", &Info::event5Flg, written, story},
            {"EVENT6_FLG", &Info::event6Flg, written, story},
            {"EVENT7_FLG", &Info::event7Flg, written, story},
            {"EVENT8_FLG", &Info::event8Flg, written, story},
            {"EVENT9_FLG", &Info::event9Flg, written, story},
            {"EVENT10_FLG", &Info::event10Flg, written, story},
            {"EVENT11_FLG", &Info::event11Flg, written, story},
            {"EVENT12_FLG", &Info::event12Flg, written, story},
            {"EVENT13_FLG", &Info::event13Flg, written, story},
            {"EVENT14_FLG", &Info::event14Flg, written, story},
            {"EVENT15_FLG", &Info::event15Flg, written, story},
        }};
    return table;
}

// The name, the perk texts and the stats that mastery raises are kept, while the ratings
// themselves are written, since mastery changes them. `LV1` and `LV3` hold text under the default
// INTEGER declaration: SQLite treats that as a preference and stores text that is no number
// unchanged.
template <>
const Table<Player>& tableOf() {
    static const Table<Player> table{
        "PLAYER",
        {
            {"ID", &Player::id, kept, character},
            {"NAME", &Player::name, kept, text},
            {"HP", &Player::hp, written, rating},
            {"BP", &Player::bp, written, rating},
            {"TIKARA", &Player::tikara, written, rating},
            {"SHUBI", &Player::shubi, written, rating},
            {"HAYASA", &Player::hayasa, written, rating},
            {"UN", &Player::un, written, rating},
            {"LEVEL", &Player::level, written, {1, 5}},  // mastered
            {"EXP", &Player::exp, written, {0, 59}},     // short of what the last step of mastery takes
            {"LV1", &Player::lv1, kept},
            {"LV2", &Player::lv2, kept, statIndex},
            {"LV3", &Player::lv3, kept},
            {"LV4", &Player::lv4, kept, statIndex},
        }};
    return table;
}

// One row holds the whole outfit, a column for each slot. The ids refer to `MOTIMONO.ID`, but no
// foreign key is declared, so SQLite does not check that the item exists.
template <>
const Table<Soubi>& tableOf() {
    static const Table<Soubi> table{"SOUBI",
                                    {
                                        {"BUKI1_MOTIMONO_ID", &Soubi::buki1MotimonoId, written, rowId},
                                        {"BUKI2_MOTIMONO_ID", &Soubi::buki2MotimonoId, written, rowId},
                                        {"BUKI3_MOTIMONO_ID", &Soubi::buki3MotimonoId, written, rowId},
                                        {"BUKI4_MOTIMONO_ID", &Soubi::buki4MotimonoId, written, rowId},
                                        {"BUKI5_MOTIMONO_ID", &Soubi::buki5MotimonoId, written, rowId},
                                        {"BOUGU1_MOTIMONO_ID", &Soubi::bougu1MotimonoId, written, rowId},
                                        {"BOUGU2_MOTIMONO_ID", &Soubi::bougu2MotimonoId, written, rowId},
                                        {"BOUGU3_MOTIMONO_ID", &Soubi::bougu3MotimonoId, written, rowId},
                                        {"BOUGU4_MOTIMONO_ID", &Soubi::bougu4MotimonoId, written, rowId},
                                        {"BOUGU5_MOTIMONO_ID", &Soubi::bougu5MotimonoId, written, rowId},
                                        {"OTOMO_MOTIMONO_ID", &Soubi::otomoMotimonoId, written, rowId},
                                    }};
    return table;
}

// Mostly a fixed catalogue: `update` writes just `GET_FLG` and `MISE_FLG`, the two columns that
// play changes. `PATTERN` is bounded by the last `Trajectory`, although for a buddy the same
// number is read as an `OtomoAction`.
template <>
const Table<Item>& tableOf() {
    static const Table<Item> table{
        "ITEM",
        {
            {"ID", &Item::id, kept, itemId, key},
            {"NO", &Item::no, kept, {0, 999}},
            {"GET_FLG", &Item::getFlg, written, {toInt(GetState::Unlisted), toInt(GetState::Got)}},
            {"MISE_FLG", &Item::miseFlg, written, flag},
            {"STAGE", &Item::stage, kept, {0, 100}},  // 100 for never
            {"GOLD", &Item::gold, kept, {0, 99'999'999}},
            {"JUEL", &Item::juel, kept, gems},
            {"KIND", &Item::kind, kept, {toInt(ItemKind::Tanken), toInt(ItemKind::Otomo)}},
            {"NUM", &Item::num, kept, {0, 999}},
            {"NAME", &Item::name, kept, text},
            {"INFO", &Item::info, kept, text},
            {"PATTERN", &Item::pattern, kept, {0, toInt(Trajectory::Star)}},
            {"KOUGEKI", &Item::kougeki, kept, {0, 999'999}},
            {"TAIKYU", &Item::taikyu, kept, rating},
            {"BP", &Item::bp, kept, percent},
            {"GEJI_SPEED", &Item::gejiSpeed, kept, percent},
            {"SPEED", &Item::speed, kept, percent},
            {"ZOKUSEI", &Item::zokusei, kept, {toInt(Zokusei::Normal), toInt(Zokusei::Sluggish)}},
        }};
    return table;
}

// `ID` is kept because it identifies the row and `SOUBI` refers to it. `item` and `baseItem` have
// no column; after a read they are null until something fills them.
template <>
const Table<Motimono>& tableOf() {
    static const Table<Motimono> table{
        "MOTIMONO",
        {
            {"ID", &Motimono::id, kept, rowId, key},
            {"ITEM_ID", &Motimono::itemId, written, itemId},
            {"LEVEL", &Motimono::level, written, {0, 999}},  // a weapon's level, a stack's count, a bond
            {"EXP", &Motimono::exp, written, reward},
        }};
    return table;
}

// `ID` is a plain number here, without the key declaration, so an insert must supply it and the
// table itself does not refuse a duplicate. `KYORI` is at least 1, so a stored 0 still leaves one
// encounter.
template <>
const Table<Stage>& tableOf() {
    static const Table<Stage> table{
        "STAGE",
        {
            {"ID", &Stage::id, kept, {0, 9'999}},
            {"STAGE", &Stage::stage, written, stageOrArena},
            {"RANK", &Stage::rank, written, {toInt(StageRank::Rank1), toInt(StageRank::Rank4)}},
            {"LEVEL", &Stage::level, written, levelOfFoes},
            {"KYORI", &Stage::kyori, written, {1, 99}},
            {"KODO_P", &Stage::kodoP, written, {0, 999}},
            {"CLEAR_FLG", &Stage::clearFlg, written, flag},
        }};
    return table;
}

// Both columns are kept, as this is reference data. The levels run to 1,000, one past the highest
// hero level of 999, which leaves room for the row that says what the step beyond 999 would take.
template <>
const Table<Exp>& tableOf() {
    static const Table<Exp> table{"EXP",
                                  {
                                      {"LEVEL", &Exp::level, kept, {1, 1'000}},
                                      {"EXP", &Exp::exp, kept, {0, 999'999'999}},
                                  }};
    return table;
}

// Reference data too, with every column kept. `HP` starts at 1, so a stored 0 cannot produce a foe
// that has no health from the outset. The item ids may be 0, which means no drop or no weapon.
template <>
const Table<Mon>& tableOf() {
    static const Table<Mon> table{"MON",
                                  {
                                      {"STAGE", &Mon::stage, kept, stageOrArena},
                                      {"NUM", &Mon::num, kept, {1, 99}},
                                      {"BOSS", &Mon::boss, kept, {0, 5}},
                                      {"NAME", &Mon::name, kept, text},
                                      {"HP", &Mon::hp, kept, {1, 999'999}},
                                      {"BP", &Mon::bp, kept, rating},
                                      {"TIKARA", &Mon::tikara, kept, rating},
                                      {"SHUBI", &Mon::shubi, kept, rating},
                                      {"HAYASA", &Mon::hayasa, kept, rating},
                                      {"UN", &Mon::un, kept, rating},
                                      {"EXP", &Mon::exp, kept, reward},
                                      {"GOLD", &Mon::gold, kept, reward},
                                      {"ITEM_ID", &Mon::itemId, kept, itemId},
                                      {"ITEM_ENCOUNT", &Mon::itemEncount, kept, {0, 1'000}},
                                      {"ITEM_ID2", &Mon::itemId2, kept, itemId},
                                      {"ITEM_ENCOUNT2", &Mon::itemEncount2, kept, {0, 1'000}},
                                      {"BUKI1_ITEM_ID", &Mon::buki1ItemId, kept, itemId},
                                      {"BUKI2_ITEM_ID", &Mon::buki2ItemId, kept, itemId},
                                      {"BUKI3_ITEM_ID", &Mon::buki3ItemId, kept, itemId},
                                      {"BUKI4_ITEM_ID", &Mon::buki4ItemId, kept, itemId},
                                      {"BUKI5_ITEM_ID", &Mon::buki5ItemId, kept, itemId},
                                  }};
    return table;
}

// Separate from `INFO.JUEL_GET`, though the column has the same name and range.
template <>
const Table<Juel>& tableOf() {
    static const Table<Juel> table{"JUEL",
                                   {
                                       {"JUEL_GET", &Juel::juelGet, written, gems},
                                   }};
    return table;
}

// A new record type needs a `tableOf` specialization, its declaration in the header and a line
// here; without the line its table is never created by these definitions. `DB_VERSION` is NOT NULL
// and has no default, so whatever inserts the `INFO` row must name it as well, although
// `tableOf<Info>` does not list it.
std::vector<TableDefinition> tableDefinitions() {
    return {
        // Only start-up deals with the version, so the record has no field for it.
        define<Info>(",DB_VERSION INTEGER NOT NULL"),
        define<Player>(),
        define<Soubi>(),
        define<Item>(),
        define<Motimono>(),
        define<Stage>(),
        define<Exp>(),
        define<Mon>(),
        define<Juel>(),
    };
}
