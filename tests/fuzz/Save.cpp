// A save, opened as the game does at start-up. An input that begins with "P" is the content of the file before it
// is encrypted, so that its structure can be reached; any other is the file as it lies on the disk.

#include <filesystem>

#include "Classes/common/DeviceId.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Database.h"
#include "Classes/data/VandrelDB.h"
#include "Classes/shell/GameApp.h"
#include "engine/files/Files.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

namespace fs = std::filesystem;

constexpr char settingsFile[] = "settings.json";

/// Encrypts the file in place, as the game would have written it. A file that is no database stays as it is.
void encrypt(const std::string& file) {
    try {
        Database(file, "").execute("PRAGMA rekey = '" + getDbPass() + "'");
    } catch (const DatabaseError&) {
    }
}

}  // namespace

void prepare() {
    // One identifier for every run, so that an encrypted input always meets the same key.
    const fs::path directory = fs::path(fuzzing::place(std::string("save/") + settingsFile,
                                                       R"({"UUID": "3f2a9c4e-8b1d-4f6a-9e2c-7d5b1a0c6e84"})"))
                                   .parent_path();
    engine::files::setWritableDirectory(directory);
}

void fuzz(std::string_view input) {
    const fs::path& directory = engine::files::writableDirectory();
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename() != settingsFile) fs::remove_all(entry.path());
    }
    const bool plain = input.starts_with('P');
    const std::string file = fuzzing::place("save/vandrel2.db", plain ? input.substr(1) : input);
    if (plain) encrypt(file);

    BaseData::reset();
    try {
        initGameData();
    } catch (const SaveError&) {
    }
    BaseData::reset();
}
