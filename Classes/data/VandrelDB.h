#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class Database;

/// The save cannot be used for now, and has lost nothing. The message is meant for the player.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Opens the save at start-up.
class VandrelDB {
public:
    static constexpr int version = 4;

    /// Opens, seeds or upgrades "vandrel2.db" and hands it to `BaseData::dbHandle`. The device identifier must exist.
    /// A file that cannot be read with its pass phrase is set aside for a fresh game, and the player is told; any other
    /// failure, another copy of the game on the same file among them, throws `SaveError`.
    void onCreate();

    /// Whether the save opens under the pass phrase, or there is none. The save is left as it is.
    static bool opensWith(const std::string& passPhrase);

private:
    void startUp();
    void open();
    bool isReadable();
    void setAside();
    void checkWritable();
    bool hasProgress();
    void seed();
    void onUpgrade(int oldVersion);
    void execSQL(const std::string& sql);
    std::int64_t queryNumber(const std::string& sql);

    std::shared_ptr<Database> db;
    std::string path;
};
