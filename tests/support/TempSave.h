/*
 * Gives a test a save of its own in a temporary directory and lets it query the database directly.
 * The shared game data is reset at both ends, so no state passes from one test to the next.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/common/DeviceId.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Database.h"
#include "Classes/data/VandrelDB.h"
#include "engine/files/Files.h"
#include "tests/support/TempDirectory.h"

/// Points the game at an empty save directory while it lives. `open` starts the save there.
class TempSave {
public:
    TempSave() {
        BaseData::reset();
        engine::files::setWritableDirectory(directory.path());
        ensureUUID(VandrelDB::opensWith);
    }
    // Runs before the directory member is destroyed, so the data is reset while its files still
    // exist.
    ~TempSave() { BaseData::reset(); }

    void open() const { VandrelDB().onCreate(); }
    void close() const { BaseData::reset(); }

    std::filesystem::path file() const { return directory.path() / "vandrel2.db"; }
    std::vector<SqlRow> sql(const std::string& statement) const {
        return BaseData::shared()->dbHandle->query(statement);
    }
    // An empty result or a value that is not an integer throws, which fails the test.
    std::int64_t number(const std::string& select) const { return std::get<std::int64_t>(sql(select).at(0).at(0)); }

    const TempDirectory directory;
};
