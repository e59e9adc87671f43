#include "Classes/data/Schema.h"

namespace {

constexpr Update written = Update::Writes;
constexpr Update kept = Update::Keeps;

constexpr char text[] = "TEXT NOT NULL";
constexpr char key[] = "INTEGER PRIMARY KEY AUTOINCREMENT";
constexpr char timestamp[] = "TIMESTAMP DEFAULT (DATETIME('now','localtime'))";

template <class Record>
TableDefinition define(const std::string& furtherColumns = "") {
    const Table<Record>& table = tableOf<Record>();
    std::string columns;
    for (const Column<Record>& column : table.columns) {
        appendToList(columns, column.name + " " + column.declaration);
    }
    return {table.name, "CREATE TABLE IF NOT EXISTS " + table.name + "(" + columns + furtherColumns + ")"};
}

}  // namespace

template <>
const Table<Info>& tableOf() {
    static const Table<Info> table{"INFO",
                                   {
                                       {"GOLD", &Info::gold, written},
                                       {"JUEL", &Info::juel, written},
                                       {"JUEL_GET", &Info::juelGet, written},
                                       {"STAGE", &Info::stage, written},
                                       {"LEVEL", &Info::level, written},
                                       {"EXP", &Info::exp, written},
                                       {"PLAYER_COUNT", &Info::playerCount, kept},
                                       {"PLAYER_ID", &Info::playerId, written},
                                       {"PLAYER_ID2", &Info::playerId2, kept},
                                       {"BUKI_SU", &Info::bukiSu, written},
                                       {"BOUGU_SU", &Info::bouguSu, written},
                                       {"KODO_P", &Info::kodoP, written},
                                       {"KODO_P_MAX", &Info::kodoPMax, written},
                                       {"TIMESTAMP", &Info::timestamp, written, timestamp},
                                       {"LOGIN_TIMESTAMP", &Info::loginTimestamp, written, timestamp},
                                       {"TOGIJO_CLEAR_SU", &Info::togijoClearSu, written},
                                       {"TOGIJO_CLEAR_SU2", &Info::togijoClearSu2, written},
                                       {"TWITTER_FLG", &Info::twitterFlg, written},
                                       {"LINE_FLG", &Info::lineFlg, written},
                                       {"USAGI_FLG", &Info::usagiFlg, written},
                                       {"MUSIC_FLG", &Info::musicFlg, written},
                                       {"SOUND_FLG", &Info::soundFlg, written},
                                       {"MUSIC_VOL", &Info::musicVol, written},
                                       {"SOUND_VOL", &Info::soundVol, written},
                                       {"LOW_FLG", &Info::lowFlg, written},
                                       {"HELP1_FLG", &Info::help1Flg, written},
                                       {"HELP2_FLG", &Info::help2Flg, written},
                                       {"HELP3_FLG", &Info::help3Flg, written},
                                       {"HELP4_FLG", &Info::help4Flg, written},
                                       {"HELP5_FLG", &Info::help5Flg, written},
                                       {"HELP6_FLG", &Info::help6Flg, written},
                                       {"HELP7_FLG", &Info::help7Flg, written},
                                       {"HELP8_FLG", &Info::help8Flg, written},
                                       {"HELP9_FLG", &Info::help9Flg, written},
                                       {"HELP10_FLG", &Info::help10Flg, written},
                                       {"HELP11_FLG", &Info::help11Flg, written},
                                       {"HELP12_FLG", &Info::help12Flg, written},
                                       {"HELP13_FLG", &Info::help13Flg, written},
                                       {"HELP14_FLG", &Info::help14Flg, written},
                                       {"HELP15_FLG", &Info::help15Flg, written},
                                       {"EVENT1_FLG", &Info::event1Flg, written},
                                       {"EVENT2_FLG", &Info::event2Flg, written},
                                       {"EVENT3_FLG", &Info::event3Flg, written},
                                       {"EVENT4_FLG", &Info::event4Flg, written},
                                       {"EVENT5_FLG", &Info::event5Flg, written},
                                       {"EVENT6_FLG", &Info::event6Flg, written},
                                       {"EVENT7_FLG", &Info::event7Flg, written},
                                       {"EVENT8_FLG", &Info::event8Flg, written},
                                       {"EVENT9_FLG", &Info::event9Flg, written},
                                       {"EVENT10_FLG", &Info::event10Flg, written},
                                       {"EVENT11_FLG", &Info::event11Flg, written},
                                       {"EVENT12_FLG", &Info::event12Flg, written},
                                       {"EVENT13_FLG", &Info::event13Flg, written},
                                       {"EVENT14_FLG", &Info::event14Flg, written},
                                       {"EVENT15_FLG", &Info::event15Flg, written},
                                   }};
    return table;
}

template <>
const Table<Player>& tableOf() {
    static const Table<Player> table{"PLAYER",
                                     {
                                         {"ID", &Player::id, kept},
                                         {"NAME", &Player::name, kept, text},
                                         {"HP", &Player::hp, written},
                                         {"BP", &Player::bp, written},
                                         {"TIKARA", &Player::tikara, written},
                                         {"SHUBI", &Player::shubi, written},
                                         {"HAYASA", &Player::hayasa, written},
                                         {"UN", &Player::un, written},
                                         {"LEVEL", &Player::level, written},
                                         {"EXP", &Player::exp, written},
                                         {"LV1", &Player::lv1, kept},
                                         {"LV2", &Player::lv2, kept},
                                         {"LV3", &Player::lv3, kept},
                                         {"LV4", &Player::lv4, kept},
                                     }};
    return table;
}

template <>
const Table<Soubi>& tableOf() {
    static const Table<Soubi> table{"SOUBI",
                                    {
                                        {"BUKI1_MOTIMONO_ID", &Soubi::buki1MotimonoId, written},
                                        {"BUKI2_MOTIMONO_ID", &Soubi::buki2MotimonoId, written},
                                        {"BUKI3_MOTIMONO_ID", &Soubi::buki3MotimonoId, written},
                                        {"BUKI4_MOTIMONO_ID", &Soubi::buki4MotimonoId, written},
                                        {"BUKI5_MOTIMONO_ID", &Soubi::buki5MotimonoId, written},
                                        {"BOUGU1_MOTIMONO_ID", &Soubi::bougu1MotimonoId, written},
                                        {"BOUGU2_MOTIMONO_ID", &Soubi::bougu2MotimonoId, written},
                                        {"BOUGU3_MOTIMONO_ID", &Soubi::bougu3MotimonoId, written},
                                        {"BOUGU4_MOTIMONO_ID", &Soubi::bougu4MotimonoId, written},
                                        {"BOUGU5_MOTIMONO_ID", &Soubi::bougu5MotimonoId, written},
                                        {"OTOMO_MOTIMONO_ID", &Soubi::otomoMotimonoId, written},
                                    }};
    return table;
}

template <>
const Table<Item>& tableOf() {
    static const Table<Item> table{"ITEM",
                                   {
                                       {"ID", &Item::id, kept, key},
                                       {"NO", &Item::no, kept},
                                       {"GET_FLG", &Item::getFlg, written},
                                       {"MISE_FLG", &Item::miseFlg, written},
                                       {"STAGE", &Item::stage, kept},
                                       {"GOLD", &Item::gold, kept},
                                       {"JUEL", &Item::juel, kept},
                                       {"KIND", &Item::kind, kept},
                                       {"NUM", &Item::num, kept},
                                       {"NAME", &Item::name, kept, text},
                                       {"INFO", &Item::info, kept, text},
                                       {"PATTERN", &Item::pattern, kept},
                                       {"KOUGEKI", &Item::kougeki, kept},
                                       {"TAIKYU", &Item::taikyu, kept},
                                       {"BP", &Item::bp, kept},
                                       {"GEJI_SPEED", &Item::gejiSpeed, kept},
                                       {"SPEED", &Item::speed, kept},
                                       {"ZOKUSEI", &Item::zokusei, kept},
                                   }};
    return table;
}

template <>
const Table<Motimono>& tableOf() {
    static const Table<Motimono> table{"MOTIMONO",
                                       {
                                           {"ID", &Motimono::id, kept, key},
                                           {"ITEM_ID", &Motimono::itemId, written},
                                           {"LEVEL", &Motimono::level, written},
                                           {"EXP", &Motimono::exp, written},
                                       }};
    return table;
}

template <>
const Table<Stage>& tableOf() {
    static const Table<Stage> table{"STAGE",
                                    {
                                        {"ID", &Stage::id, kept},
                                        {"STAGE", &Stage::stage, written},
                                        {"RANK", &Stage::rank, written},
                                        {"LEVEL", &Stage::level, written},
                                        {"KYORI", &Stage::kyori, written},
                                        {"KODO_P", &Stage::kodoP, written},
                                        {"CLEAR_FLG", &Stage::clearFlg, written},
                                    }};
    return table;
}

template <>
const Table<Exp>& tableOf() {
    static const Table<Exp> table{"EXP",
                                  {
                                      {"LEVEL", &Exp::level, kept},
                                      {"EXP", &Exp::exp, kept},
                                  }};
    return table;
}

template <>
const Table<Mon>& tableOf() {
    static const Table<Mon> table{"MON",
                                  {
                                      {"STAGE", &Mon::stage, kept},
                                      {"NUM", &Mon::num, kept},
                                      {"BOSS", &Mon::boss, kept},
                                      {"NAME", &Mon::name, kept, text},
                                      {"HP", &Mon::hp, kept},
                                      {"BP", &Mon::bp, kept},
                                      {"TIKARA", &Mon::tikara, kept},
                                      {"SHUBI", &Mon::shubi, kept},
                                      {"HAYASA", &Mon::hayasa, kept},
                                      {"UN", &Mon::un, kept},
                                      {"EXP", &Mon::exp, kept},
                                      {"GOLD", &Mon::gold, kept},
                                      {"ITEM_ID", &Mon::itemId, kept},
                                      {"ITEM_ENCOUNT", &Mon::itemEncount, kept},
                                      {"ITEM_ID2", &Mon::itemId2, kept},
                                      {"ITEM_ENCOUNT2", &Mon::itemEncount2, kept},
                                      {"BUKI1_ITEM_ID", &Mon::buki1ItemId, kept},
                                      {"BUKI2_ITEM_ID", &Mon::buki2ItemId, kept},
                                      {"BUKI3_ITEM_ID", &Mon::buki3ItemId, kept},
                                      {"BUKI4_ITEM_ID", &Mon::buki4ItemId, kept},
                                      {"BUKI5_ITEM_ID", &Mon::buki5ItemId, kept},
                                  }};
    return table;
}

template <>
const Table<Juel>& tableOf() {
    static const Table<Juel> table{"JUEL",
                                   {
                                       {"JUEL_GET", &Juel::juelGet, written},
                                   }};
    return table;
}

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
