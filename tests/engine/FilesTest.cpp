#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/files/Image.h"
#include "engine/files/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace files = engine::files;
using engine::KeyValueStore;

TEST(Files, FindsTheFirstFileOnTheSearchPaths) {
    const TempDirectory root;
    const std::string binary("a\0b", 3);
    root.write("first/both", binary);
    root.write("second/both", "shadowed");
    const auto empty = root.write("second/sub/empty", "");
    files::setSearchPaths({root.path() / "first", root.path() / "second"});

    EXPECT_EQ(files::read("both"), binary);
    EXPECT_EQ(files::locate("sub/empty"), empty);
    EXPECT_EQ(files::read(empty), "");
    for (const char* name : {"absent", "sub", ""}) EXPECT_FALSE(files::read(name)) << name;
    files::setSearchPaths({});
}

TEST(Files, APictureLargerThanAnyTextureIsRefused) {
    const auto isRead = [](int width, int height) {
        const engine::Image blank{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
        return engine::decodePng(engine::encodePng(blank)).has_value();
    };
    EXPECT_TRUE(isRead(engine::maxTextureSide, 1));
    EXPECT_FALSE(isRead(engine::maxTextureSide + 1, 1));
    EXPECT_FALSE(isRead(1, engine::maxTextureSide + 1));
}

TEST(KeyValueStore, KeepsWhatWasFlushedAndFollowsTheWritableDirectory) {
    const TempDirectory first;
    const TempDirectory second;
    const std::string awkward = "\"quoted\"\n\\ é";
    files::setWritableDirectory(first.path());
    for (const char* key : {"one", "two"}) {
        engine::keyValueStore().setString(key, awkward);
        ASSERT_TRUE(engine::keyValueStore().flush());
    }
    engine::keyValueStore().setString("unflushed", "lost");

    files::setWritableDirectory(second.path());
    EXPECT_EQ(engine::keyValueStore().getString("one"), "");
    EXPECT_EQ(engine::keyValueStore().getString("unflushed"), "");

    files::setWritableDirectory(first.path());
    EXPECT_EQ(engine::keyValueStore().getString("one"), awkward);
    EXPECT_EQ(engine::keyValueStore().getString("two"), awkward);
}

TEST(KeyValueStore, NeverTakesADamagedFileForAnEmptyOne) {
    const TempDirectory directory;
    const LogCapture log;
    for (const std::string& damaged : {std::string(), std::string(R"({"UUID": "ab)"), std::string(R"({"UUID": 7})"),
                                       std::string("[]"), std::string(100'000, '[')}) {
        KeyValueStore store(directory.write("store", damaged));
        EXPECT_THROW(store.getString("UUID"), std::runtime_error);
        store.setString("UUID", "new");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(files::read(store.file()), damaged);
    }
}

TEST(KeyValueStore, AFailedFlushIsReportedSparesTheOldFileAndCanBeRepeated) {
    const TempDirectory directory;
    const LogCapture log;
    KeyValueStore store(directory.write("store", R"({"key": "old"})"));
    const auto obstacle = directory.path() / "store.new";
    std::filesystem::create_directory(obstacle);

    store.setString("key", "new");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains(store.file().string()));
    EXPECT_EQ(KeyValueStore(store.file()).getString("key"), "old");

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(store.file()).getString("key"), "new");
}

}  // namespace
