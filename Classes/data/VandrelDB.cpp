#include "Classes/data/VandrelDB.h"

#include <filesystem>

#include "Classes/common/DeviceId.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Schema.h"
#include "Classes/data/Seed.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr char fileName[] = "vandrel2.db";
constexpr char journalSuffix[] = "-journal";
constexpr int firstVersion = 1;

bool isTaken(const std::string& path) {
    return fs::exists(fs::symlink_status(path));
}

std::string freeNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = path + ".unreadable-" + intToString(number);
        if (!isTaken(name) && !isTaken(name + journalSuffix)) return name;
    }
}

}  // namespace

void VandrelDB::onCreate() {
    path = engine::files::writableDirectory() / fileName;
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
    const std::string aside = freeNameBeside(path);
    fs::rename(path, aside);
    if (isTaken(path + journalSuffix)) fs::rename(path + journalSuffix, aside + journalSuffix);
    engine::log("----- the saved game cannot be read; it is kept as %s and a new game begins", aside.c_str());
    BaseData::shared()->saveSetAside = fs::path(aside).filename();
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
