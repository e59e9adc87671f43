/*
 * Checks where saves go by default and that one directory serves one running copy. The environment
 * is replaced for the length of a scope, and real directories are made below a temporary root.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "platform/SaveDirectory.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDirectory.h"

namespace {

using platform::SaveDirectory;

// Matches a callable that throws std::runtime_error with these words somewhere in its message.
auto refusesWith(const char* words) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
}

TEST(SaveDirectory, DefaultsToTheUsersDataDirectory) {
    const ScopedVariable home("HOME", "/users/ann");
    const std::pair<const char*, const char*> cases[] = {
        {"/data", "/data/vandrel2"},
        {nullptr, "/users/ann/.local/share/vandrel2"},
        {"relative", "/users/ann/.local/share/vandrel2"},
    };
    for (const auto& [dataHome, expected] : cases) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(platform::defaultSaveDirectory(), expected);
    }

    const ScopedVariable noData("XDG_DATA_HOME", nullptr);
    const ScopedVariable noHome("HOME", nullptr);
    EXPECT_THAT([] { platform::defaultSaveDirectory(); }, refusesWith("--save"));
}

TEST(SaveDirectory, BelongsToOneCopyAtATime) {
    const TempDirectory root;
    const auto directory = root.path() / "not/yet/there";
    {
        // Creates the missing parent directories, takes the claim and makes the directory the
        // writable one; the claim ends with the object.
        const SaveDirectory first(directory);
        EXPECT_EQ(engine::files::writableDirectory(), directory);
        EXPECT_THAT([&] { const SaveDirectory second(directory); }, refusesWith("another copy"));

        // Whatever is deleted beside the save, the claim holds.
        root.write("not/yet/there/vandrel2.db", "");
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            // Removes everything but the database, so the claim can't rest on a separate lock file
            // that could be deleted.
            if (entry.path().filename() != "vandrel2.db") std::filesystem::remove_all(entry.path());
        }
        EXPECT_THAT([&] { const SaveDirectory second(directory); }, refusesWith("another copy"));
    }
    EXPECT_NO_THROW(const SaveDirectory later(directory));
    // A path below a plain file can't be created, so this must fail with its own message.
    EXPECT_THAT([&] { const SaveDirectory belowAFile(root.write("file", "") / "save"); }, refusesWith("cannot save"));
}

}  // namespace
