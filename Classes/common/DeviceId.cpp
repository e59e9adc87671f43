#include "Classes/common/DeviceId.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "BuildSettings.h"
#include "Classes/common/SetAside.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/KeyValueStore.h"
#include "platform/Host.h"

namespace {

namespace fs = std::filesystem;

constexpr char uuidKey[] = "UUID";
/// The second copy of the identifier, beside the save. Without one of the two the save can never be opened again.
constexpr char copyName[] = "identifier";

// Changing either entry locks every player out of their save.
constexpr std::size_t runStart = settings::passIndexTable[6];
constexpr std::size_t runLength = settings::passIndexTable[13];
constexpr std::string_view passCharTable = settings::passCharTable;
static_assert(runLength > 0 && runStart + runLength <= passCharTable.size());

fs::path copyFile() {
    return engine::files::writableDirectory() / copyName;
}

/// An emptied key-value store holds nothing, though the store itself would take it for a damaged one.
bool isEmptyFile(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored) && fs::file_size(file, ignored) == 0;
}

[[noreturn]] void cannotWrite(const fs::path& file) {
    throw std::runtime_error("Cannot write " + file.string() + ", so the game could not be saved.");
}

/// Empty when the copy is missing or holds no line.
std::string readCopy() {
    const std::string text = engine::files::read(copyFile()).value_or("");
    return text.substr(0, text.find('\n'));
}

void writeCopy(const std::string& uuid) {
    if (!engine::files::writeAtomically(copyFile(), uuid + "\n")) cannotWrite(copyFile());
}

/// Stores `uuid` in the key-value store. On failure the store keeps what it had, since a save keyed under an identifier
/// that is not on the disk could never be opened again.
void storeUUID(const std::string& uuid) {
    engine::KeyValueStore& store = engine::keyValueStore();
    std::error_code ignored;
    if (isEmptyFile(store.file())) fs::remove(store.file(), ignored);
    const std::string previous = store.getString(uuidKey);
    store.setString(uuidKey, uuid);
    if (!store.flush()) {
        store.setString(uuidKey, previous);
        cannotWrite(store.file());
    }
}

/// A store that cannot be read may still hold the key, so it goes aside whole, and a new one takes its place.
void setAsideIfUnreadable(engine::KeyValueStore& store) {
    if (isEmptyFile(store.file()) || store.isReadable()) return;
    const fs::path aside = setAside(store.file(), "unreadable");
    engine::log("----- %s cannot be read: it is kept as %s", store.file().c_str(), aside.c_str());
}

std::string passPhraseOf(std::string uuid) {
    return uuid.append(passCharTable.substr(runStart, runLength));
}

std::string storedUUID() {
    const engine::KeyValueStore& store = engine::keyValueStore();
    return isEmptyFile(store.file()) ? "" : store.getString(uuidKey);
}

}  // namespace

std::string getUUID() {
    return engine::keyValueStore().getString(uuidKey);
}

std::string getCreateUUID() {
    std::string uuid = platform::host().getUUID();
    writeCopy(uuid);
    storeUUID(uuid);
    return uuid;
}

void ensureUUID(const SaveKeyTest& opensSave) {
    setAsideIfUnreadable(engine::keyValueStore());
    const std::string stored = storedUUID();
    const std::string copy = readCopy();
    if (!stored.empty() && !copy.empty() && copy != stored) {
        const bool keepCopy = !opensSave(passPhraseOf(stored)) && opensSave(passPhraseOf(copy));
        const fs::path loser = keepCopy ? engine::keyValueStore().file() : copyFile();
        const fs::path aside = setAside(loser, "unused");
        engine::log("----- the two copies of the device identifier differ: keeping %s's, and the other as %s",
                    keepCopy ? copyName : "settings.json", aside.c_str());
        if (keepCopy) {
            storeUUID(copy);
        } else {
            writeCopy(stored);
        }
    } else if (!stored.empty()) {
        if (copy.empty()) writeCopy(stored);
    } else if (!copy.empty()) {
        engine::log("----- settings.json has lost the device identifier: restoring it from its copy");
        storeUUID(copy);
    } else {
        getCreateUUID();
    }
}

std::string getDbPass() {
    return passPhraseOf(getUUID());
}
