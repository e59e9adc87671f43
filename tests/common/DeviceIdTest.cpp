/*
 * Checks that the device identifier is made once, counts only when it is on disk, and forms the
 * front of the database pass phrase.
 */
#include <gmock/gmock.h>

#include "Classes/common/DeviceId.h"
#include "engine/files/Files.h"
#include "engine/files/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

bool noSave(const std::string&) {
    return true;
}

TEST(DeviceId, IsCreatedOnceAndBeginsThePassPhrase) {
    const TempDirectory directory;
    engine::files::setWritableDirectory(directory.path());
    EXPECT_EQ(getUUID(), "");
    const std::string builtInPart = getDbPass();
    EXPECT_NE(builtInPart, "");

    ensureUUID(noSave);
    // A second store over the same file reads what reached the disk, not what the shared store has
    // in memory.
    const std::string uuid = engine::KeyValueStore(engine::keyValueStore().file()).getString("UUID");
    EXPECT_NE(uuid, "");
    ensureUUID(noSave);
    EXPECT_EQ(getDbPass(), uuid + builtInPart);
}

TEST(DeviceId, IsNotUsedUnlessItReachedTheDisk) {
    const LogCapture log;
    const TempDirectory directory;
    engine::files::setWritableDirectory(directory.path() / "save");
    // A link to a missing target takes the directory's place, so nothing can be written through
    // it.
    std::filesystem::remove(directory.path() / "save");
    std::filesystem::create_directory_symlink("nowhere", directory.path() / "save");

    EXPECT_THROW(ensureUUID(noSave), std::runtime_error);
    EXPECT_EQ(getUUID(), "");
}

}  // namespace
