#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Classes/data/Database.h"
#include "Classes/data/Records.h"
#include "Classes/data/SqlText.h"

// Each column is described once. The creation statements, the reads and the updates all follow from that.

/// What a data-access class's `update` does with a column.
enum class Update { Keeps, Writes };

template <class Record>
struct Column {
    template <class Field>
    Column(const char* name, Field Record::*field, Update update, const char* declaration = "INTEGER NOT NULL")
        : name(name), declaration(declaration), update(update) {
        read = [field](Record& record, const Statement& row, int position) {
            if constexpr (std::is_same_v<Field, std::string>) {
                record.*field = row.text(position);
            } else {
                record.*field = static_cast<Field>(row.integer(position));
            }
        };
        literal = [field](const Record& record) { return sqlLiteral(record.*field); };
    }

    std::string name;
    std::string declaration;
    Update update;
    std::function<void(Record&, const Statement&, int position)> read;
    std::function<std::string(const Record&)> literal;
};

template <class Record>
struct Table {
    std::string name;
    std::vector<Column<Record>> columns;
};

template <class Record>
const Table<Record>& tableOf();

template <>
const Table<Info>& tableOf();
template <>
const Table<Player>& tableOf();
template <>
const Table<Soubi>& tableOf();
template <>
const Table<Item>& tableOf();
template <>
const Table<Motimono>& tableOf();
template <>
const Table<Stage>& tableOf();
template <>
const Table<Exp>& tableOf();
template <>
const Table<Mon>& tableOf();
template <>
const Table<Juel>& tableOf();

struct TableDefinition {
    std::string tableName;
    std::string createSql;
};

/// All tables, in the order in which they are created.
std::vector<TableDefinition> tableDefinitions();
