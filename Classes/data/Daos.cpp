/*
 * Builds the SQL for each record type from its table description, runs it on the shared database
 * and turns rows into new records. selectAll names the columns in the order in which nextRecord
 * reads them, so the two must walk the same list. Reads swallow database errors and return null, a
 * default record or a shorter list, while writes go through Database::write. The templates are
 * defined here, so the instantiations at the end are what other sources link against.
 */
#include "Classes/data/Daos.h"

#include <optional>

#include "Classes/data/BaseData.h"
#include "Classes/data/Schema.h"
#include "engine/base/Log.h"

namespace {

template <class Record>
std::string selectAll() {
    const Table<Record>& table = tableOf<Record>();
    std::string names;
    for (const Column<Record>& column : table.columns) appendToList(names, column.name);
    return "SELECT " + names + " FROM " + table.name;
}

template <class Record>
std::string updateAll(const Record& record) {
    const Table<Record>& table = tableOf<Record>();
    std::string assignments;
    for (const Column<Record>& column : table.columns) {
        // Columns not marked as Writes are left out, so changes to them in the record never reach
        // the save through update.
        if (column.update == Update::Writes) appendToList(assignments, column.name + " = " + column.literal(record));
    }
    return "UPDATE " + table.name + " SET " + assignments;
}

template <class Id>
std::string whereId(Id id) {
    return " WHERE ID = " + sqlLiteral(id);
}

template <class Record>
std::optional<Statement> prepareRead(Database& db, const std::string& sql) {
    try {
        return db.prepare(sql);
    } catch (const DatabaseError&) {
        if (std::is_same_v<Record, Motimono>) engine::log("err:%s", sql.c_str());
        return std::nullopt;
    }
}

/// Null after the last row, and at one that cannot be read.
template <class Record>
std::shared_ptr<Record> nextRecord(Statement& statement) {
    try {
        if (!statement.step()) return nullptr;
    } catch (const DatabaseError&) {
        // An unreadable row looks like the end of the data: getList returns the rows before it,
        // and getEntity a default record.
        return nullptr;
    }
    auto record = std::make_shared<Record>();
    const Table<Record>& table = tableOf<Record>();
    int position = 0;
    for (const Column<Record>& column : table.columns) {
        // A damaged save goes on with the nearest value that the game could have stored.
        if (const std::optional<std::int64_t> read = column.read(*record, statement, position)) {
            engine::log("%s.%s held %lld, which the game cannot store, and was read as %lld", table.name.c_str(),
                        column.name.c_str(), static_cast<long long>(statement.integer(position)),
                        static_cast<long long>(*read));
        }
        ++position;
    }
    return record;
}

}  // namespace

// Copies the handle once. An object made before the save is open keeps a null handle for good, and
// one made after it keeps the save open for as long as it lives.
template <class Record>
Dao<Record>::Dao() : db(BaseData::shared()->dbHandle) {}

template <class Record>
std::shared_ptr<Record> Dao<Record>::getEntity(const std::string& sql) const {
    std::optional<Statement> statement = prepareRead<Record>(*db, sql);
    if (!statement) return nullptr;
    const std::shared_ptr<Record> record = nextRecord<Record>(*statement);
    // Callers therefore tell a missing row by its id of 0, as wornItems does, and not by null.
    return record ? record : std::make_shared<Record>();
}

template <class Record>
RecordList<Record> Dao<Record>::getList(const std::string& sql) const {
    std::optional<Statement> statement = prepareRead<Record>(*db, sql);
    if (!statement) return {};
    RecordList<Record> records;
    while (auto record = nextRecord<Record>(*statement)) records.push_back(std::move(record));
    return records;
}

template <class Record>
std::shared_ptr<Record> SingleRowDao<Record>::findAll() const {
    return this->getEntity(selectAll<Record>());
}

template <class Record>
void SingleRowDao<Record>::update(const Record& record) const {
    // There is no WHERE, so this would overwrite every row if the table held more than one.
    this->db->write(updateAll(record));
}

template <class Record>
RecordList<Record> TableDao<Record>::findAll() const {
    return this->getList(selectAll<Record>());
}

template <class Record>
RecordList<Record> TableDao<Record>::findByWhere(const std::string& condition) const {
    return this->getList(selectAll<Record>() + " WHERE " + condition);
}

template <class Record>
std::shared_ptr<Record> TableDao<Record>::findByWhereUnique(const std::string& condition) const {
    return this->getEntity(selectAll<Record>() + " WHERE " + condition);
}

template <class Record>
std::shared_ptr<Record> KeyedDao<Record>::findById(decltype(Record::id) id) const {
    return this->getEntity(selectAll<Record>() + whereId(id));
}

template <class Record>
void KeyedDao<Record>::update(const Record& record) const {
    this->db->write(updateAll(record) + whereId(record.id));
}

void PlayerDao::updateName(const Player& player) const {
    // The name is bound as a parameter, so a quotation mark in it cannot break the statement.
    db->write("UPDATE PLAYER SET NAME = ?" + whereId(player.id), player.name);
}

RecordList<Motimono> MotimonoDao::findAll() const {
    // nextRecord reads by position, so this list must keep the order of Motimono's columns. An
    // owned row whose item is not in ITEM has a null KIND, which fails both conditions below, so
    // it appears in neither list.
    const std::string select =
        "SELECT A.ID, A.ITEM_ID, A.LEVEL, A.EXP FROM MOTIMONO A LEFT OUTER JOIN ITEM B ON A.ITEM_ID = B.ID WHERE ";
    // Kinds 1 to 6 run from Tanken to Tsuti; magic, 7, starts the second list.
    auto owned = getList(select + "B.KIND <= 6 ORDER BY B.PATTERN, B.NUM, B.KIND, A.ITEM_ID, A.LEVEL");
    const auto others = getList(select + "B.KIND > 6 ORDER BY B.KIND, A.ITEM_ID, A.LEVEL");
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

void MotimonoDao::insert(const Motimono& motimono) const {
    // The values have no column names, so they must follow the order of the table's columns. The
    // null in place of the ID lets SQLite assign one.
    db->write("insert into MOTIMONO values (null," + sqlLiteral(motimono.itemId) + "," + sqlLiteral(motimono.level) +
              "," + sqlLiteral(motimono.exp) + ")");
}

void MotimonoDao::delete2(int id) const {
    db->write("DELETE FROM MOTIMONO" + whereId(id));
}

RecordList<Item> wornItems(const Soubi& soubi) {
    RecordList<Item> worn;
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        const auto owned = MotimonoDao().findById(soubi.bougu(slot));
        // A slot whose id matches no owned row yields a record with id 0 and is skipped. The
        // result is therefore packed: with only the second slot filled, its item stands at index
        // 0.
        if (owned && owned->id != 0) worn.push_back(ItemDao().findById(owned->itemId));
    }
    return worn;
}

int StageDao::findByMaxKodoP(int stage) const {
    // Only the first row is read, so the descending order makes it the dearest. If stages 1 to 3
    // cost 5, 8 and 6, asking for stage 3 gives 8. With no such stage, the default record supplies
    // the 0.
    const auto dearest = findByWhereUnique("STAGE <= " + sqlLiteral(stage) + " ORDER BY KODO_P DESC");
    return dearest ? dearest->kodoP : 0;
}

// A new record type, or a new kind of access to an existing one, needs its own line here for each
// class template it uses, or linking fails.
template class Dao<Info>;
template class Dao<Juel>;
template class Dao<Soubi>;
template class Dao<Exp>;
template class Dao<Mon>;
template class Dao<Item>;
template class Dao<Player>;
template class Dao<Motimono>;
template class Dao<Stage>;
template class SingleRowDao<Info>;
template class SingleRowDao<Juel>;
template class SingleRowDao<Soubi>;
template class TableDao<Exp>;
template class TableDao<Mon>;
template class TableDao<Item>;
template class TableDao<Player>;
template class TableDao<Motimono>;
template class TableDao<Stage>;
template class KeyedDao<Item>;
template class KeyedDao<Player>;
template class KeyedDao<Motimono>;
template class KeyedDao<Stage>;
