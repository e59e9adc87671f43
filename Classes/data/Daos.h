#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/data/Records.h"

class Database;

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// What all data-access classes share. Make them once the save is open. Every record returned is a new one; a write
/// that fails is logged. Conditions are SQL, so they must be built from literals and numbers only.
template <class Record>
class Dao {
public:
    Dao();

    /// The statement's first row. No row gives a record of zeros, and only a statement that cannot be prepared null.
    std::shared_ptr<Record> getEntity(const std::string& sql) const;
    RecordList<Record> getList(const std::string& sql) const;

protected:
    std::shared_ptr<Database> db;
};

/// For a table that always holds exactly one row.
template <class Record>
class SingleRowDao : public Dao<Record> {
public:
    std::shared_ptr<Record> findAll() const;
    void update(const Record& record) const;
};

/// For a table that is searched by condition. A condition may end in ORDER BY.
template <class Record>
class TableDao : public Dao<Record> {
public:
    RecordList<Record> findAll() const;
    RecordList<Record> findByWhere(const std::string& condition) const;
    std::shared_ptr<Record> findByWhereUnique(const std::string& condition) const;
};

/// For a table whose rows have an ID.
template <class Record>
class KeyedDao : public TableDao<Record> {
public:
    std::shared_ptr<Record> findById(decltype(Record::id) id) const;
    void update(const Record& record) const;
};

/// `update` leaves out `playerCount` and `playerId2`.
class InfoDao : public SingleRowDao<Info> {};

class JuelDao : public SingleRowDao<Juel> {};

class SoubiDao : public SingleRowDao<Soubi> {};

class ExpDao : public TableDao<Exp> {};

class MonDao : public TableDao<Mon> {};

/// `update` writes only `miseFlg` and `getFlg`.
class ItemDao : public KeyedDao<Item> {};

/// `update` writes the ratings and the mastery.
class PlayerDao : public KeyedDao<Player> {
public:
    void updateName(const Player& player) const;
};

class MotimonoDao : public KeyedDao<Motimono> {
public:
    /// In the order of the equipment lists: weapons first, then the other kinds.
    RecordList<Motimono> findAll() const;

    /// The database chooses the new row's id, and `motimono` is not told.
    void insert(const Motimono& motimono) const;

    /// The caller empties any slot that held it.
    void delete2(int id) const;
};

/// The rows of the body armour and accessories being worn, in slot order.
RecordList<Item> wornItems(const Soubi& soubi);

class StageDao : public KeyedDao<Stage> {
public:
    /// The highest stamina cost among the stages up to `stage`, or 0 if there is none.
    int findByMaxKodoP(int stage) const;
};
