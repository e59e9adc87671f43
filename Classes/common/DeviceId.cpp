#include "Classes/common/DeviceId.h"

#include <stdexcept>
#include <string_view>

#include "BuildSettings.h"
#include "engine/files/KeyValueStore.h"
#include "platform/Host.h"

namespace {

constexpr char uuidKey[] = "UUID";

// Changing either entry locks every player out of their save.
constexpr std::size_t runStart = settings::passIndexTable[6];
constexpr std::size_t runLength = settings::passIndexTable[13];
constexpr std::string_view passCharTable = settings::passCharTable;
static_assert(runLength > 0 && runStart + runLength <= passCharTable.size());

}  // namespace

std::string getUUID() {
    return engine::keyValueStore().getString(uuidKey);
}

std::string getCreateUUID() {
    std::string uuid = platform::host().getUUID();
    engine::KeyValueStore& store = engine::keyValueStore();
    const std::string previous = store.getString(uuidKey);
    store.setString(uuidKey, uuid);
    if (!store.flush()) {
        // A save keyed under an identifier that is not on the disk could never be opened again.
        store.setString(uuidKey, previous);
        throw std::runtime_error("Cannot write " + store.file().string() + ", so the game could not be saved.");
    }
    return uuid;
}

void ensureUUID() {
    if (getUUID().empty()) getCreateUUID();
}

std::string getDbPass() {
    return getUUID().append(passCharTable.substr(runStart, runLength));
}
