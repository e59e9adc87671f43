/*
 * Starts the game on saves in many conditions: absent, older, damaged, locked, on a full disk, or
 * left behind by a killed process. A test lays out a file with writeSave or replaceFile, calls
 * open, and compares the content with a fresh game or with the progress that writeSave put in.
 * Damaged files are renamed and a new game takes their place, while one that cannot be opened or
 * written gives a SaveError and stays where it is. The connection has to be closed before the file
 * is swapped or the process is forked.
 */
#include <functional>
#include <limits>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

#include "Classes/common/SetAside.h"
#include "Classes/data/Schema.h"
#include "Classes/data/Seed.h"
#include "engine/files/KeyValueStore.h"
#include "tests/data/SaveTest.h"
#include "tools/soak/FaultyDisk.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The stride of the kill tests: each round lets the file grow by one more page before the process
// dies.
constexpr int pageSize = 4096;

class StartUp : public SaveTest {
protected:
    static std::string bytesOf(const fs::path& path) { return engine::files::read(path).value(); }
    void replaceFile(const std::string& bytes) const { directory.write(file().filename(), bytes); }
    fs::path aside(int n) const { return file().string() + ".unreadable-" + std::to_string(n); }

    /// Leaves the file that a game of that version would have, with some progress in it.
    void writeSave(int version, const std::string& furtherSql = "") const {
        close();
        fs::remove(file());
        Database db = connect();
        db.execute("begin");
        // The tables are created alike for every version; what differs is the content added by the
        // steps that follow.
        for (const TableDefinition& table : tableDefinitions()) db.execute(table.createSql);
        for (int step = 1; step <= version; ++step) {
            for (const std::string& sql : contentOfVersion(step)) db.execute(sql);
        }
        db.execute("UPDATE INFO SET GOLD = 777, DB_VERSION = " + std::to_string(version));
        db.execute("UPDATE STAGE SET CLEAR_FLG = 1 WHERE ID = 1; UPDATE ITEM SET GET_FLG = 1 WHERE ID = 153");
        // Runs last and in the same transaction, so it can override what was set above, such as
        // DB_VERSION.
        db.execute(furtherSql + "; commit");
    }

    void expectCurrentContent() const {
        const std::map<std::string, int> rows{{"INFO", 1},   {"PLAYER", 11},  {"SOUBI", 1},
                                              {"ITEM", 277}, {"MOTIMONO", 5}, {"STAGE", 258},
                                              {"EXP", 1000}, {"MON", 293},    {"JUEL", 1}};
        for (const auto& [table, expected] : rows) EXPECT_EQ(count(table), expected) << table;
        EXPECT_EQ(number("SELECT DB_VERSION FROM INFO"), 4);
        // Rows that the upgrade steps change. Item 153, for example, has a JUEL of 10 at version 2
        // and 0 at the end, so a skipped step shows here.
        const std::vector<SqlRow> corrected{
            {153, 256000, 0, 99}, {324, 0, 0, 100}, {348, 0, 0, 99}, {349, 0, 0, 99}, {351, 10, 0, 99}};
        EXPECT_EQ(sql("SELECT ID, GOLD, JUEL, STAGE FROM ITEM WHERE ID IN (153, 324, 348, 349, 351)"), corrected);
    }

    void expectFreshGame() const {
        expectCurrentContent();
        EXPECT_EQ(number("SELECT GOLD FROM INFO"), 0);
    }

    void expectProgressKept() const {
        expectCurrentContent();
        EXPECT_EQ(number("SELECT GOLD FROM INFO"), 777);
        EXPECT_EQ(count("STAGE WHERE CLEAR_FLG = 1"), 1);
        EXPECT_EQ(number("SELECT GET_FLG FROM ITEM WHERE ID = 153"), 1);
    }

    void expectRefusal(const std::string& reason) const {
        const auto message = testing::AllOf(HasSubstr(file().string()), HasSubstr(reason));
        EXPECT_THAT([this] { open(); }, testing::ThrowsMessage<SaveError>(message));
        EXPECT_EQ(BaseData::shared()->dbHandle, nullptr);
        // A refused file must keep its name: it may be sound, and renaming it would look like lost
        // progress.
        EXPECT_FALSE(fs::exists(aside(1)));
    }

    /// Does `work` in a child that dies at its first write beyond `bytes`; false if it never got that far.
    bool killAt(int bytes, const std::function<void()>& work) const {
        // An SQLite connection must not be carried over a fork, so both processes open their own.
        close();
        const pid_t child = fork();
        if (child == 0) {
            // The handler turns the first write that is too long into a kill, so no destructor or
            // rollback runs in the child.
            const FileSizeLimit limit(bytes, [](int) { raise(SIGKILL); });
            work();
            // Leaves at once, so that the child does not go on with the remaining tests.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // True only for a death by signal. A child that finished its work gives false, which ends
        // the loops that raise the limit.
        return WIFSIGNALED(status);
    }
    bool killStartAt(int bytes) const {
        return killAt(bytes, [this] { open(); });
    }

    /// Both copies of the device identifier hold `uuid`.
    void useIdentifier(const std::string& uuid) const {
        engine::keyValueStore().setString("UUID", uuid);
        if (!engine::keyValueStore().flush()) throw std::runtime_error("cannot store the identifier");
        directory.write("identifier", uuid + "\n");
    }
};

TEST_F(StartUp, SeedsAnEncryptedFileThatTheNextStartLeavesAlone) {
    open();
    expectFreshGame();
    const std::string bytes = bytesOf(file());
    // None of these words, from SQLite's header, the schema and the content, may be readable in
    // the file.
    for (const char* text : {"SQLite", "CREATE", "Knife", "Penguin"}) EXPECT_THAT(bytes, Not(HasSubstr(text)));

    open();
    // Compared inside EXPECT_TRUE, so that a mismatch does not print the whole binary file.
    EXPECT_TRUE(bytesOf(file()) == bytes);
    EXPECT_EQ(log.text(), "");
}

TEST_F(StartUp, UpgradesEveryOlderVersionAndKeepsTheProgress) {
    for (int version = 1; version <= 3; ++version) {
        SCOPED_TRACE(version);
        writeSave(version);
        open();
        expectProgressKept();
    }
}

TEST_F(StartUp, LeavesAnUnknownVersionAsItIs) {
    // The current version is 4, so these lie on both sides of the known ones. Such a file is
    // neither upgraded nor seeded again.
    for (const int version : {-1, 0, 5}) {
        writeSave(1, "UPDATE INFO SET DB_VERSION = " + std::to_string(version));
        const std::string bytes = bytesOf(file());
        open();
        EXPECT_TRUE(bytesOf(file()) == bytes) << version;
    }
}

TEST_F(StartUp, SeedsAgainWithoutAProgressTableOrWhenAsked) {
    writeSave(4, "DROP TABLE INFO");
    open();
    expectFreshGame();
    // The stages were intact, but seeding starts the whole game over and not just the lost table.
    EXPECT_EQ(count("STAGE WHERE CLEAR_FLG = 1"), 0);

    writeSave(4);
    BaseData::shared()->resetDb = true;
    open();
    expectFreshGame();
}

TEST_F(StartUp, SetsEveryUnreadableFileAsideWithoutOverwritingAnother) {
    writeSave(4);
    const std::string good = bytesOf(file());
    fs::remove(file());
    // A sound database under a different key, which looks like noise to the right one.
    Database(file(), "another key").execute("CREATE TABLE INFO(GOLD)");
    const std::vector<std::string> unreadable{
        bytesOf(file()),
        "not a database",
        "x",
        std::string(good).replace(32, 16, 16, 'x'),  // the header's format number
        std::string(3 * pageSize, 'x'),
        good.substr(0, good.size() / 2),
        std::string(good).replace(good.size() - pageSize, pageSize, pageSize, 'x'),  // the schema is still sound
    };

    int n = 0;
    for (const std::string& bytes : unreadable) {
        SCOPED_TRACE(++n);
        close();
        replaceFile(bytes);
        open();
        expectFreshGame();
        EXPECT_TRUE(log.contains(aside(n).string()));
    }
    // Each round took the next free number, so the first file is still under 1 and unchanged after
    // all the others.
    for (n = 0; n < std::ssize(unreadable); ++n) EXPECT_TRUE(bytesOf(aside(n + 1)) == unreadable[n]) << n;
    EXPECT_FALSE(log.contains(getDbPass()));
}

TEST_F(StartUp, AWrongKeyLeavesAnUnfinishedCommitWholeForTheRightOne) {
    const fs::path journal = file().string() + "-journal";
    const fs::path asideJournal = aside(1).string() + "-journal";
    const std::string rightIdentifier = getUUID();
    writeSave(4);
    const std::string old = bytesOf(file());
    // Opens the file directly with the current key. If a journal lies beside it, SQLite uses it to
    // undo the unfinished commit before the query is answered.
    const auto goldAndItems = [](const fs::path& save) {
        return Database(save, getDbPass())
            .query("SELECT GOLD, (SELECT count(*) FROM ITEM WHERE GET_FLG = 1) FROM INFO");
    };
    const std::vector<SqlRow> beforeThePurchase = goldAndItems(file());
    // The gold lies on an earlier page than the items, so that a kill between them leaves the price paid alone.
    const auto purchase = [this] {
        connect().execute("begin; UPDATE INFO SET GOLD = 0; UPDATE ITEM SET GET_FLG = 1; commit");
    };
    int torn = 0;
    for (int bytes = pageSize; killAt(bytes, purchase); bytes += pageSize) {
        SCOPED_TRACE(bytes);
        // Only a kill that left changed pages together with their journal matters here. Earlier
        // ones left the save as it was.
        if (fs::exists(journal) && bytesOf(file()) != old) {
            ++torn;
            // With another identifier the key no longer fits, so the save is set aside. Its
            // journal has to go along under the matching name, or the old pages could not be
            // restored.
            useIdentifier("another-device");
            open();
            expectFreshGame();
            EXPECT_TRUE(fs::exists(asideJournal));

            // Killed between moving the save and its journal, the next start moves the journal on.
            close();
            fs::remove(file());
            fs::rename(asideJournal, journal);
            open();
            EXPECT_TRUE(fs::exists(asideJournal));

            close();
            useIdentifier(rightIdentifier);
            // With the right key the journal brings back the state from before the purchase, with
            // neither the price paid nor the items gained.
            EXPECT_EQ(goldAndItems(aside(1)), beforeThePurchase);
            // Frees the number 1, so that the next round finds its file under the same name.
            fs::remove(aside(1));
        }
        close();
        fs::remove(journal);
        replaceFile(old);
    }
    // Proves that several kills did hit the middle of a commit; otherwise the checks above might
    // never have run.
    EXPECT_GT(torn, 2);
}

TEST_F(StartUp, BelongsToOneCopyOfTheGameThroughAnyOfItsNames) {
    writeSave(4);
    open();
    const std::shared_ptr<Database> running = BaseData::shared()->dbHandle;
    const std::string bytes = bytesOf(file());
    const TempDirectory elsewhere;
    const std::pair<const char*, void (*)(const fs::path&, const fs::path&)> names[] = {
        {"links", [](const fs::path& to, const fs::path& link) { fs::create_symlink(to, link); }},
        {"another name", [](const fs::path& to, const fs::path& link) { fs::create_hard_link(to, link); }},
    };
    for (const auto& [what, name] : names) {
        SCOPED_TRACE(what);
        // The second round uses the same names, which the first has left behind.
        for (const auto& entry : fs::directory_iterator(elsewhere.path())) fs::remove(entry.path());
        // The identifier is linked as well as the save, so the second copy has the right key and
        // is turned away because of the first copy, not because the file is unreadable.
        for (const char* each : {"vandrel2.db", "settings.json", "identifier"})
            name(directory.path() / each, elsewhere.path() / each);
        engine::files::setWritableDirectory(elsewhere.path());
        EXPECT_THAT([] { VandrelDB().onCreate(); }, testing::ThrowsMessage<SaveError>(HasSubstr("another copy")));
        engine::files::setWritableDirectory(directory.path());
    }
    EXPECT_TRUE(bytesOf(file()) == bytes);
    // The first copy's connection must still work after the others were refused.
    EXPECT_EQ(running->query("SELECT GOLD FROM INFO"), std::vector<SqlRow>{{777}});
}

TEST_F(StartUp, TheNoticeOfAFileSetAsideOutlivesAKillUntilItIsTold) {
    replaceFile("not a database");
    // The limit is out of reach, so the child dies by its own signal once the file has been set
    // aside.
    killAt(std::numeric_limits<int>::max(), [this] {
        open();
        raise(SIGKILL);
    });
    const std::vector<std::string> aside{"vandrel2.db.unreadable-1"};
    // The child's memory is gone, so this list can only come from the disk. A further start does
    // not clear it either; only toldSetAside does.
    EXPECT_EQ(untoldSetAside(), aside);
    open();
    EXPECT_EQ(untoldSetAside(), aside);
    toldSetAside();
    EXPECT_EQ(untoldSetAside(), std::vector<std::string>{});
}

TEST_F(StartUp, LeavesALockedFileAlone) {
    writeSave(4);
    // An exclusive lock keeps readers out, an immediate one only other writers. The start is
    // refused in both cases.
    for (const char* lock : {"begin exclusive", "begin immediate"}) {
        Database other = connect();
        other.execute(lock);
        expectRefusal("locked");
    }
    // The other connection ended with the loop, and its lock with it.
    open();
    expectProgressKept();
}

TEST_F(StartUp, RefusesAPathThatCannotBeOpened) {
    fs::create_directory(file());
    expectRefusal("unable to open");
}

TEST_F(StartUp, RefusesAFileThatCannotBeWritten) {
    writeSave(4);
    const soak::ReadOnlyFile readOnly(file());
    expectRefusal("readonly");
}

TEST_F(StartUp, RollsTheSeedingBackOnAFullDisk) {
    {
        // Here the signal is ignored, so the write returns an error and the process lives on to
        // roll back.
        const FileSizeLimit limit(5 * pageSize);
        expectRefusal("disk");
    }
    // Not even an empty table may remain, as all of the seeding belongs to one transaction.
    EXPECT_EQ(connect().query("SELECT name FROM sqlite_master"), std::vector<SqlRow>{});
    open();
    expectFreshGame();
}

TEST_F(StartUp, RollsAFailedUpgradeStepBackAndKeepsTheEarlierOnes) {
    writeSave(1, "CREATE TRIGGER T BEFORE UPDATE ON ITEM WHEN NEW.ID = 324 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    expectRefusal("refused");
    // The step to version 2 was committed by itself, so it stays although the later one failed,
    // and the next start goes on from there.
    const std::vector<SqlRow> versionTwo{{2, 10}};
    EXPECT_EQ(connect().query("SELECT DB_VERSION, ITEM.JUEL FROM INFO, ITEM WHERE ID = 153"), versionTwo);

    connect().execute("DROP TRIGGER T");
    open();
    expectProgressKept();
}

TEST_F(StartUp, SkipsAnInsertThatMeetsAnExistingRow) {
    writeSave(1, "INSERT INTO ITEM VALUES (325,0,0,0,0,0,0,1,19,'Mine','',0,0,0,0,0,0,0)");
    open();
    expectProgressKept();
    // The row found in the save wins over the one that the upgrade would insert, and the upgrade
    // goes on with the rest.
    EXPECT_EQ(count("ITEM WHERE ID = 325 AND NAME = 'Mine'"), 1);
}

TEST_F(StartUp, RecoversFromAKillAtAnyPageOfTheSeeding) {
    // Lies inside the first page, and so does each later limit in its own page, so the process
    // dies while that page is written.
    int bytes = 100;
    for (; killStartAt(bytes); bytes += pageSize) {
        SCOPED_TRACE(bytes);
        open();
        expectFreshGame();
        close();
        // Each round has to begin without a file, or the next start would have nothing to seed and
        // would never be killed.
        fs::remove(file());
    }
    // Guards against a loop that ended early because the kill did not strike.
    EXPECT_GT(bytes, 10 * pageSize);
    EXPECT_EQ(log.text(), "");
}

TEST_F(StartUp, RecoversFromAKillAtAnyPageOfAnUpgrade) {
    writeSave(1);
    const std::string old = bytesOf(file());
    int bytes = 100;
    for (; killStartAt(bytes); bytes += pageSize) {
        SCOPED_TRACE(bytes);
        open();
        expectProgressKept();
        close();
        // Puts version 1 back, so that the next kill strikes an upgrade from the beginning.
        replaceFile(old);
    }
    EXPECT_GT(bytes, 10 * pageSize);
}

}  // namespace
