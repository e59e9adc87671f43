#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Classes/data/Schema.h"

/// Gives every number in the save the same value, as a damaged save that still reads may hold, but for the columns
/// by which rows are found, so that the game meets the damaged rows. `sql` runs a statement.
template <class Sql>
void damageEveryNumber(const Sql& sql, std::int64_t value) {
    const auto damage = [&]<class Record>(const Table<Record>& table, std::initializer_list<const char*> keys) {
        for (const Column<Record>& column : table.columns) {
            if (!column.range || column.name == "ID" || std::ranges::count(keys, column.name) != 0) continue;
            sql("UPDATE " + table.name + " SET " + column.name + " = " + std::to_string(value));
        }
    };
    damage(tableOf<Info>(), {});
    damage(tableOf<Player>(), {});
    damage(tableOf<Soubi>(), {});
    damage(tableOf<Item>(), {"KIND", "NUM"});
    damage(tableOf<Motimono>(), {"ITEM_ID"});
    damage(tableOf<Stage>(), {"STAGE", "RANK"});
    damage(tableOf<Exp>(), {"LEVEL"});
    damage(tableOf<Mon>(), {"STAGE", "NUM"});
    damage(tableOf<Juel>(), {});
}

/// The ends of the ranges of the numbers that a save holds.
inline const auto wildNumbers =
    testing::Values(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                    std::int64_t{std::numeric_limits<int>::max()}, std::int64_t{std::numeric_limits<int>::min()});
