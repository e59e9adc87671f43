#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Classes/data/Database.h"
#include "Classes/data/Records.h"
#include "Classes/data/SqlText.h"

// Each column is described once. The creation statements, the reads and the updates all follow from that.

/// What a data-access class's `update` does with a column.
enum class Update { Keeps, Writes };

/// The values that the game itself can store in a column. A damaged save may hold any other, which is read as the
/// nearest of these.
struct Range {
    std::int64_t lowest;
    std::int64_t highest;
    /// Where not every value between the bounds can be stored, the one that stands for a value between them.
    int (*nearest)(int) = nullptr;
};

template <class Record>
struct Column {
    template <class Field>
    Column(const char* name, Field Record::*field, Update update, Range range,
           const char* declaration = "INTEGER NOT NULL") requires(!std::is_same_v<Field, std::string>)
        : name(name), declaration(declaration), update(update), range(range) {
        read = [field, range](Record& record, const Statement& row, int position) {
            const std::int64_t stored = row.integer(position);
            std::int64_t value = std::clamp(stored, range.lowest, range.highest);
            if (range.nearest) value = range.nearest(static_cast<int>(value));
            record.*field = static_cast<Field>(value);
            return value == stored ? std::nullopt : std::optional(value);
        };
        literal = [field](const Record& record) { return sqlLiteral(record.*field); };
    }

    Column(const char* name, std::string Record::*field, Update update, const char* declaration = "INTEGER NOT NULL")
        : name(name), declaration(declaration), update(update) {
        read = [field](Record& record, const Statement& row, int position) {
            record.*field = row.text(position);
            return std::optional<std::int64_t>();
        };
        literal = [field](const Record& record) { return sqlLiteral(record.*field); };
    }

    std::string name;
    std::string declaration;
    Update update;
    std::optional<Range> range;  ///< of a number
    /// What was read in the place of a stored number that the game could not have stored, if anything.
    std::function<std::optional<std::int64_t>(Record&, const Statement&, int position)> read;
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
