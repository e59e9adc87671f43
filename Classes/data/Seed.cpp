#include "Classes/data/Seed.h"

#include <iomanip>
#include <sstream>

#include "Classes/data/SqlText.h"
#include "engine/base/Environment.h"

namespace {

/// A file of seed/. Blank lines and those that start with # aside, its first line names the columns and each further
/// one is a row. The first column, V, is the version that adds the row. Values are separated by blanks; a text stands
/// in double quotes, with \n for a line break.
struct SeedTable {
    const char* name;
    const char* text;
};

constexpr SeedTable seedTables[] = {
#include "SeedTables.inc"
};

struct Correction {
    int version;
    const char* sql;
};

constexpr Correction corrections[] = {
    {3, "UPDATE ITEM SET JUEL = 0 WHERE ID = 153"},     // Nanoflare loses its gem price
    {3, "UPDATE ITEM SET GOLD = 10 WHERE ID = 351"},    // Speed Bracelet can be pawned
    {3, "UPDATE ITEM SET STAGE = 100 WHERE ID = 324"},  // Kitty leaves the pool of the monsters' buddies
    {4, "UPDATE ITEM SET GOLD = 0 WHERE ID = 348"},     // Aerial Stone cannot be pawned
    {4, "UPDATE ITEM SET GOLD = 0 WHERE ID = 349"},     // nor can Large Ribbon
};

std::string newGameInfo() {
    const std::string now = "datetime(" + sqlLiteral(engine::calendarTime()) + ", 'unixepoch', 'localtime')";
    std::string sql = "INSERT INTO INFO VALUES (";
    sql += "0,0,0,";                           // no gold, no gems
    sql += "11,1,0,";                          // the first stage, level 1
    sql += "1,1,0,";                           // the Lord alone
    sql += "3,3,";                             // weapon and armour slots
    sql += "60,60," + now + ",'',";            // full stamina
    sql += "0,0,0,0,0,";                       // arenas and shares
    sql += "1,1,5,5,0,";                       // music and sound on, at half volume
    sql += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";   // help pages
    sql += "-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";  // story events
    return sql + "1)";                         // version
}

std::vector<std::string> newGame() {
    return {
        newGameInfo(),
        "INSERT INTO JUEL VALUES (0)",
        "INSERT INTO MOTIMONO VALUES (1,1,1,0)",    // Knife
        "INSERT INTO MOTIMONO VALUES (2,41,1,0)",   // Iron Sword
        "INSERT INTO MOTIMONO VALUES (3,171,3,0)",  // three Potions
        "INSERT INTO MOTIMONO VALUES (4,191,0,0)",  // Leather Armor
        "INSERT INTO MOTIMONO VALUES (5,301,1,0)",  // Petra
        "INSERT INTO SOUBI VALUES (1,2,3,0,0,4,0,0,0,0,5)",
    };
}

std::string readText(std::istream& line) {
    constexpr char noEscape = '\0';
    std::string text;
    line >> std::quoted(text, '"', noEscape);
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

/// The rest of the line as an SQL list in parentheses.
std::string readList(std::istream& line) {
    std::string list;
    while (!(line >> std::ws).eof()) {
        std::string entry;
        if (line.peek() == '"') {
            entry = sqlLiteral(readText(line));
        } else {
            line >> entry;
        }
        appendToList(list, entry);
    }
    return "(" + list + ")";
}

void appendInserts(std::vector<std::string>& statements, const SeedTable& table, int version) {
    std::string columns;
    for (const std::string& text : splitString(table.text, "\n")) {
        std::istringstream line(text);
        std::string addedIn;
        if (!(line >> addedIn) || addedIn.starts_with('#')) continue;
        if (columns.empty()) {
            columns = readList(line);
        } else if (stringToInt(addedIn) == version) {
            statements.push_back(std::string("INSERT INTO ") + table.name + columns + " VALUES " + readList(line));
        }
    }
}

}  // namespace

std::vector<std::string> contentOfVersion(int version) {
    std::vector<std::string> statements;
    if (version == 1) statements = newGame();
    for (const SeedTable& table : seedTables) appendInserts(statements, table, version);
    for (const Correction& correction : corrections) {
        if (correction.version == version) statements.emplace_back(correction.sql);
    }
    return statements;
}
