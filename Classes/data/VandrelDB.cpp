#include "Classes/data/VandrelDB.h"

#include <filesystem>
#include <vector>

#include "Classes/common/DeviceId.h"
#include "Classes/common/SetAside.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Schema.h"
#include "Classes/data/Seed.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr char fileName[] = "vandrel2.db";
const std::vector<std::string> companions{"-journal"};
constexpr int firstVersion = 1;

std::string savePath() {
    return engine::files::writableDirectory() / fileName;
}

}  // namespace

bool VandrelDB::opensWith(const std::string& passPhrase) {
    return Database::isKeyOf(savePath(), passPhrase);
}

void VandrelDB::onCreate() {
    path = savePath();
    BaseData::shared()->dbHandle.reset();
    try {
        startUp();
    } catch (const std::runtime_error& error) {
        db.reset();  // closing rolls back whatever was begun
        throw SaveError("Cannot use the saved game " + path + ": " + error.what() + ". No progress has been lost.");
    }
    BaseData::shared()->dbHandle = std::move(db);
}

void VandrelDB::startUp() {
    finishSettingAside(path, companions);
    if (!opensWith(getDbPass())) setAside();
    open();
    if (!isReadable()) {
        setAside();
        open();
    }
    checkWritable();
    if (hasProgress() && !BaseData::shared()->resetDb) {
        onUpgrade(static_cast<int>(queryNumber("SELECT DB_VERSION FROM INFO")));
    } else {
        seed();
    }
}

void VandrelDB::open() {
    db = std::make_shared<Database>(path, getDbPass());
    // A folder of links to the save, or other names of it, must not lead a second copy of the game to it.
    if (!db->claim()) throw std::runtime_error("another copy of the game is using it");
}

/// A failure that says nothing about the file's content, such as a lock, is passed on.
bool VandrelDB::isReadable() {
    if (fs::file_size(path) == 1) return false;  // SQLite would take it for empty and write over it
    try {
        queryNumber("SELECT count(*) FROM sqlite_master");
        // The pages carry no checksum, so damage only shows in their structure.
        return db->query("PRAGMA quick_check") == std::vector<SqlRow>{{"ok"}};
    } catch (const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::Other) throw;
        return false;
    }
}

void VandrelDB::setAside() {
    db.reset();
    const fs::path aside = ::setAside(path, "unreadable", companions);
    engine::log("----- the saved game cannot be read; it is kept as %s and a new game begins", aside.c_str());
}

/// SQLite happily opens a file that it can only read. Better to stop now than to lose an evening's play.
void VandrelDB::checkWritable() {
    db->execute("begin immediate; PRAGMA user_version = 0; rollback");
}

bool VandrelDB::hasProgress() {
    return queryNumber("select count(*) from sqlite_master where type='table' and name='INFO'") == 1;
}

void VandrelDB::seed() {
    execSQL("begin transaction");
    const std::vector<TableDefinition> tables = tableDefinitions();
    for (const TableDefinition& table : tables) execSQL("DROP TABLE IF EXISTS " + table.tableName);
    for (const TableDefinition& table : tables) execSQL(table.createSql);
    for (const std::string& sql : contentOfVersion(firstVersion)) execSQL(sql);
    onUpgrade(firstVersion);
    execSQL("commit transaction");
}

void VandrelDB::onUpgrade(int oldVersion) {
    if (oldVersion < firstVersion) return;
    for (int reached = oldVersion; reached < version; ++reached) {
        // On its own a savepoint is a transaction; during the seeding it joins the open one.
        execSQL("savepoint step");
        execSQL("UPDATE INFO SET DB_VERSION = " + intToString(reached + 1));
        for (const std::string& sql : contentOfVersion(reached + 1)) execSQL(sql);
        execSQL("release step");
    }
}

/// An insert that meets an existing row is skipped. Any other failure ends the start-up.
void VandrelDB::execSQL(const std::string& sql) {
    try {
        db->execute(sql);
    } catch (const DatabaseError& error) {
        if (error.cause != DatabaseError::Cause::DuplicateKey) throw;
    }
}

std::int64_t VandrelDB::queryNumber(const std::string& sql) {
    Statement statement = db->prepare(sql);
    return statement.step() ? statement.integer(0) : 0;
}
