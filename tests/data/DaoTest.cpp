/*
 * Checks that records survive being read, changed and written back, and that a group of writes is
 * saved whole or not at all. The Daos tests work on a freshly seeded save and use plain SQL as a
 * second view of the same rows. The Trade tests put a purchase and its payment into a Transaction
 * and look at the file through a second connection, which sees only what is committed. Several of
 * them then write once more, because a failed trade must not leave a transaction open that would
 * swallow later writes.
 */
#include <cstring>
#include <filesystem>

#include "Classes/data/Daos.h"
#include "Classes/data/Schema.h"
#include "Classes/data/Transaction.h"
#include "tests/data/SaveTest.h"
#include "tools/soak/FaultyDisk.h"

namespace {

using testing::ElementsAre;

class Daos : public OpenSaveTest {
protected:
    /// Gives each integer column of the row a value of its own, as far as its range allows, then has it read, wiped
    /// and written back.
    template <class Record, class Dao>
    void expectRoundTrip(const Dao& dao, const std::string& where = "") {
        const std::string& table = tableOf<Record>().name;
        const auto fill = [&](std::int64_t value) {
            for (const auto& column : tableOf<Record>().columns) {
                // Columns that an update leaves alone are skipped: the second fill would change
                // them and nothing would bring them back.
                if (column.update == Update::Keeps || !column.range) continue;
                const auto [lowest, highest, nearest] = *column.range;
                // The value counts down from column to column, so neighbours with equal ranges
                // differ. For a range of 1 to 5 and a value of 100 this gives 1 + 100 % 5 = 1, and
                // the next such column gets 1 + 99 % 5 = 5.
                std::int64_t inRange = lowest + value-- % (highest - lowest + 1);
                // Some ranges have gaps, and a number that falls into one has to be moved to a
                // number that a read would return unchanged.
                if (nearest) inRange = nearest(static_cast<int>(inRange));
                sql("UPDATE " + table + " SET " + column.name + " = " + std::to_string(inRange) + where);
            }
        };
        fill(100);
        // Reads the whole table, not just the chosen row, so that an update that spills into other
        // rows is noticed.
        const auto expected = sql("SELECT * FROM " + table);
        const auto record = dao.getEntity("SELECT * FROM " + table + where);
        fill(981);  // differs from the first in every range
        dao.update(*record);
        EXPECT_EQ(sql("SELECT * FROM " + table), expected) << table;
    }
};

TEST_F(Daos, WriteBackWhatTheyReadAndTouchNoOtherRow) {
    expectRoundTrip<Info>(InfoDao());
    expectRoundTrip<Juel>(JuelDao());
    expectRoundTrip<Soubi>(SoubiDao());
    expectRoundTrip<Player>(PlayerDao(), " WHERE ID = 2");
    expectRoundTrip<Item>(ItemDao(), " WHERE ID = 2");
    expectRoundTrip<Motimono>(MotimonoDao(), " WHERE ID = 2");
    expectRoundTrip<Stage>(StageDao(), " WHERE ID = 2");
}

TEST_F(Daos, ReadANumberOutsideWhatTheGameStoresAsTheNearestWithinAndSaySo) {
    // Numbers beyond 32 bits catch a plain cut: 1099511627776 is 2^40, whose low half is 0 and
    // would be read as stage 11, not 99. A stage in the gap behind an area goes down to that
    // area's last one, as 19 does to 15, although 21 is closer.
    const struct {
        const char* table;
        const char* assignment;
        std::function<std::int64_t()> read;
        std::int64_t expected;
    } cases[] = {
        {"INFO", "STAGE = 1099511627776", [] { return InfoDao().findAll()->stage; }, 99},
        {"INFO", "STAGE = 0", [] { return InfoDao().findAll()->stage; }, 11},
        {"INFO", "STAGE = 19", [] { return InfoDao().findAll()->stage; }, 15},
        {"INFO", "STAGE = 90", [] { return InfoDao().findAll()->stage; }, 88},
        {"INFO", "LEVEL = -2147483648", [] { return InfoDao().findAll()->level; }, 1},
        {"INFO", "EXP = 8589934597", [] { return InfoDao().findAll()->exp; }, 2147483647},  // not 5
        {"INFO", "GOLD = -1", [] { return InfoDao().findAll()->gold; }, 0},
        {"INFO", "EVENT3_FLG = 7", [] { return toInt(InfoDao().findAll()->event3Flg); }, 2},
        {"INFO", "MUSIC_VOL = 11", [] { return InfoDao().findAll()->musicVol; }, 10},
        {"PLAYER", "LEVEL = 2147483647", [] { return PlayerDao().findById(CharacterId::Lord)->level; }, 5},
        {"MOTIMONO", "LEVEL = 1000000000000", [] { return MotimonoDao().findById(5)->level; }, 999},
        {"STAGE", "RANK = 9", [] { return toInt(StageDao().findById(1)->rank); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        const std::string column = splitString(c.assignment, " = ").front();
        const std::int64_t stored = number("SELECT " + column + " FROM " + c.table + " LIMIT 1");
        sql(std::string("UPDATE ") + c.table + " SET " + c.assignment);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_TRUE(
            log.contains(std::string(c.table) + "." + column + " held " + splitString(c.assignment, " = ").back()))
            << log.text();
        // Puts the seeded value back, so that each case starts from a sound row and logs only its
        // own column.
        sql(std::string("UPDATE ") + c.table + " SET " + column + " = " + std::to_string(stored));
    }
}

TEST_F(Daos, InfoKeepsLargeGoldButNotTheCharacterPage) {
    const InfoDao dao;
    const auto info = dao.findAll();
    // Too large for 32 bits, so a narrowing on the way in or out would show.
    info->gold = 5'000'000'000;
    info->eventFlg(15) = EventState::Seen;
    info->loginTimestamp = "it's";
    info->playerCount = 7;
    info->playerId2 = CharacterId::Witch;
    dao.update(*info);

    // The last two columns keep 1 and 0 although the record held 7 and another character: this
    // update does not write them. The quote in the time stamp must come back as plain text.
    const std::vector<SqlRow> expected{{5'000'000'000, -1, 2, "it's", 1, 0}};
    EXPECT_EQ(sql("SELECT GOLD, EVENT1_FLG, EVENT15_FLG, LOGIN_TIMESTAMP, PLAYER_COUNT, PLAYER_ID2 FROM INFO"),
              expected);
    EXPECT_EQ(dao.findAll()->gold, info->gold);
}

TEST_F(Daos, UpdatesLeaveMasterDataAlone) {
    // The name and price in this record are left at their defaults, and must not replace those in
    // the table.
    ItemDao().update({.id = 2, .getFlg = GetState::Got, .miseFlg = 1});
    EXPECT_EQ(count("ITEM WHERE ID = 2 AND GET_FLG = 1 AND MISE_FLG = 1 AND NAME = 'Dagger' AND GOLD = 250"), 1);

    PlayerDao().update({.id = CharacterId::Lord, .level = 3});
    EXPECT_EQ(count("PLAYER WHERE LEVEL = 3 AND NAME = 'Lord' AND LV1 = 'Gold × 1.2' AND LV2 = 4"), 1);
}

TEST_F(Daos, ANameIsStoredAsTyped) {
    const PlayerDao dao;
    // The first name would end the statement if it were pasted into the SQL, and 007 would lose
    // its zeros if it were taken for a number.
    for (const std::string name : {"x'; DROP TABLE PLAYER; --", "\"ロード\"", "007", ""}) {
        dao.updateName({.id = CharacterId::Maiden, .name = name});
        EXPECT_EQ(dao.findById(CharacterId::Maiden)->name, name);
    }
    EXPECT_EQ(dao.findById(CharacterId::Maiden)->hp, 6);
    EXPECT_EQ(dao.findById(CharacterId::Lord)->name, "Lord");
}

TEST_F(Daos, NoRowGivesZerosAndABadStatementNothing) {
    const MotimonoDao dao;
    // A lookup without a match still gives a record, with zeros and empty text, and logs nothing.
    // Only a statement that fails gives a null pointer, and that is logged.
    EXPECT_EQ(dao.findById(99)->id, 0);
    EXPECT_EQ(ItemDao().findById(17)->name, "");
    EXPECT_TRUE(dao.findByWhere("ID > 99").empty());
    EXPECT_EQ(log.text(), "");

    EXPECT_EQ(dao.findByWhereUnique("NONSENSE"), nullptr);
    EXPECT_TRUE(dao.findByWhere("NONSENSE").empty());
    EXPECT_TRUE(log.contains("err:SELECT"));
}

TEST_F(Daos, RecordsBelongToTheCallerAlone) {
    const ItemDao dao;
    auto owned = MotimonoDao().findById(1);
    owned->item = dao.findById(1);
    // Compares pointers: two lookups of one row give two records, so a change to one does not
    // reach the other.
    EXPECT_NE(owned->item, dao.findById(1));

    // Expires with its owner only if no cache keeps a second reference to the item.
    const std::weak_ptr<Item> item = owned->item;
    owned.reset();
    EXPECT_TRUE(item.expired());
}

TEST_F(Daos, PossessionsListWeaponsFirstAndNeverReuseAnId) {
    const MotimonoDao dao;
    dao.delete2(5);
    // The 57 is ignored: the first new row gets 6, the number after the deleted 5, so neither the
    // freed number nor the caller's is used. Item 9999 does not turn up in the list below.
    for (const int itemId : {150, 2, 21, 9999}) dao.insert({.id = 57, .itemId = itemId, .level = 1});
    EXPECT_EQ(dao.findById(6)->itemId, 150);

    std::vector<int> itemIds;
    for (const auto& owned : dao.findAll()) itemIds.push_back(owned->itemId);
    EXPECT_THAT(itemIds, ElementsAre(1, 21, 2, 41, 150, 171, 191));
}

TEST_F(Daos, FindTheDearestStageSoFar) {
    const StageDao dao;
    // The result is the highest value among stages up to the given number, not that of one stage.
    // Below the first stage there is nothing to compare, which gives 0.
    EXPECT_EQ(dao.findByMaxKodoP(11), 5);
    EXPECT_EQ(dao.findByMaxKodoP(21), 10);
    EXPECT_EQ(dao.findByMaxKodoP(99), 54);
    EXPECT_EQ(dao.findByMaxKodoP(0), 0);
}

TEST_F(Daos, AQueryGivesTypedValuesAndRefusesAnythingButOneStatement) {
    const std::vector<SqlRow> expected{{1, 0.5, "a", nullptr}};
    // A semicolon and a space at the end still count as one statement; a second statement or none
    // at all does not.
    EXPECT_EQ(sql("SELECT 1, 0.5, 'a', NULL; "), expected);
    for (const char* bad : {"", "SELEKT", "SELECT 1; SELECT 2"}) EXPECT_THROW(sql(bad), DatabaseError) << bad;
}

class Trade : public OpenSaveTest {
protected:
    void buy() const { MotimonoDao().insert({.itemId = 2, .level = 1}); }
    // A fresh save holds 0 here, so 9 tells a paid trade from an unpaid one.
    void pay() const { JuelDao().update({.juelGet = 9}); }

    /// Looks through a connection of its own, which sees only what has been committed.
    void expectSaved(int purchases, int paid) const {
        const std::vector<SqlRow> expected{{purchases, paid}};
        // The seed brings five possessions; what exceeds them has been bought.
        EXPECT_EQ(connect().query("SELECT (SELECT count(*) - 5 FROM MOTIMONO), JUEL_GET FROM JUEL"), expected);
    }

    void expectNothingSavedUntilTheNextWrite() const {
        expectSaved(0, 0);
        // Without a Transaction around it, this purchase is committed at once. If the failed trade
        // were still open, the other connection would not see it.
        buy();
        expectSaved(1, 0);
    }
};

TEST_F(Trade, IsSavedWhenTheOutermostTransactionEnds) {
    {
        const Transaction outer;
        {
            const Transaction inner;
            buy();
        }
        pay();
        // The inner transaction has ended, yet nothing is visible: only the end of the outer one
        // commits.
        expectSaved(0, 0);
    }
    expectSaved(1, 9);
}

TEST_F(Trade, IsDroppedWholeWhenOneWriteFails) {
    // ROLLBACK ends the transaction from within, as a full disk can.
    for (const std::string failure : {"ABORT", "ROLLBACK"}) {
        sql("DROP TRIGGER IF EXISTS T");
        sql("CREATE TRIGGER T BEFORE UPDATE ON JUEL BEGIN SELECT RAISE(" + failure + ", 'refused'); END");
        // Opened after the trigger is in place, so that dropping the trade does not take the
        // trigger with it.
        const Transaction outer;
        buy();
        {
            const Transaction inner;
            pay();
        }
        // Has to be dropped too. After ROLLBACK the database is no longer in a transaction, so
        // this write would be committed by itself if it were let through.
        buy();
    }
    // One line for each round: the purchase that follows a refusal is dropped without a message of
    // its own.
    EXPECT_EQ(log.text(), "refused\nrefused\n");
    expectNothingSavedUntilTheNextWrite();
}

TEST_F(Trade, IsDroppedByAnException) {
    const auto interrupted = [this] {
        const Transaction transaction;
        buy();
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(interrupted(), std::runtime_error);
    expectNothingSavedUntilTheNextWrite();
}

TEST_F(Trade, IsDroppedWhenTheCommitFails) {
    {
        Database reader = connect();
        // A SELECT inside an open transaction keeps SQLite's shared lock, which lets another
        // connection prepare its writes but not commit them. The reader is declared before the
        // transaction and so outlives it, which keeps the lock in place during the commit.
        reader.execute("begin; SELECT * FROM JUEL");
        const Transaction transaction;
        buy();
        pay();
    }
    EXPECT_TRUE(log.contains("locked"));
    expectNothingSavedUntilTheNextWrite();
}

TEST_F(Trade, TellsWhyItWasNotSaved) {
    struct Case {
        int error;
        SaveFault fault;
    };
    for (const auto [error, fault] :
         {Case{ENOSPC, SaveFault::DiskFull}, Case{EFBIG, SaveFault::DiskFull}, Case{EROFS, SaveFault::ReadOnly},
          Case{EACCES, SaveFault::ReadOnly}, Case{EIO, SaveFault::Other}}) {
        {
            // Every write fails from the first on. The disk is declared before the transaction, so
            // it is still broken when the commit is tried and when the transaction is destroyed.
            const soak::FaultyDisk disk(soak::DiskFault::Breakdown, 0, error);
            Transaction transaction;
            buy();
            EXPECT_FALSE(transaction.commit());
        }
        EXPECT_EQ(lastSaveFault(), fault) << std::strerror(error);
    }
    {
        // A refusal by the database itself has nothing to do with the disk and must not be
        // reported as a disk fault.
        sql("CREATE TRIGGER T BEFORE UPDATE ON JUEL BEGIN SELECT RAISE(ABORT, 'refused'); END");
        Transaction transaction;
        pay();
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(lastSaveFault(), SaveFault::Other);

    Transaction transaction;
    // Does not touch JUEL, so the trigger from above stays quiet.
    buy();
    EXPECT_TRUE(transaction.commit());
    EXPECT_EQ(lastSaveFault(), SaveFault::None) << "a save that works forgets the last failure";
    expectSaved(1, 0);
}

TEST_F(Trade, TellsThatTheSaveWasMovedOrDeleted) {
    const auto expectMoved = [this] {
        Transaction transaction;
        buy();
        EXPECT_FALSE(transaction.commit());
        EXPECT_EQ(lastSaveFault(), SaveFault::Moved);
    };
    const std::filesystem::path elsewhere = file().string() + ".elsewhere";
    // The open connection still refers to the moved file, so a commit could succeed there and yet
    // be missing at the path where the next start looks.
    std::filesystem::rename(file(), elsewhere);
    expectMoved();
    std::filesystem::rename(elsewhere, file());
    expectNothingSavedUntilTheNextWrite();

    std::filesystem::remove(file());
    expectMoved();
}

TEST_F(Trade, SucceedsOnceSpaceIsBackWhereverTheDiskFilled) {
    // The large trade outgrows the cache, so that its rollback has pages of the file itself to put back. Its hundred
    // writes are struck at every fifth.
    sql("PRAGMA cache_size = 1");
    for (const auto& [size, step] : {std::pair{1, 1}, {40, 5}}) {
        std::int64_t purchases = count("MOTIMONO");
        // Has no end condition: the fault moves to a later write each round, until it lies behind
        // the last write of the trade and the trade is saved.
        for (int write = 0;; write += step) {
            SCOPED_TRACE(testing::Message() << size << " at " << write);
            bool saved = false;
            {
                const soak::FaultyDisk disk(soak::DiskFault::Breakdown, write, ENOSPC);
                Transaction transaction;
                for (int item = 0; item < size; ++item) buy();
                pay();
                saved = transaction.commit();
            }
            if (saved) break;
            EXPECT_EQ(lastSaveFault(), SaveFault::DiskFull);
            EXPECT_EQ(connect().query("SELECT count(*) FROM MOTIMONO"), (std::vector<SqlRow>{{purchases}}));
            // The faulty disk went out of scope above, so this purchase must succeed. It stays in
            // the file and raises the number that later rounds expect.
            Transaction transaction;
            buy();
            ASSERT_TRUE(transaction.commit());
            ++purchases;
        }
        // JUEL has a single row, so joining it does not multiply the count.
        EXPECT_EQ(connect().query("SELECT count(*), JUEL_GET FROM MOTIMONO, JUEL"),
                  (std::vector<SqlRow>{{purchases + size, 9}}));
    }
}

}  // namespace
