/*
 * Checks how files are found, read and written: search paths, PNG pictures, atomic writes, JSON
 * and the key-value store. Many cases feed in cut, oversized or wrongly typed data and expect a
 * refusal that leaves existing files alone. Search paths and the writable directory are global
 * settings, so a test that looks files up by name sets them first.
 */
#include <chrono>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/files/Image.h"
#include "engine/files/Json.h"
#include "engine/files/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace files = engine::files;
using engine::KeyValueStore;

TEST(Files, FindsTheFirstFileOnTheSearchPaths) {
    const TempDirectory root;
    // The length is passed because the text has a zero byte inside, where a C string would end.
    const std::string binary("a\0b", 3);
    root.write("first/both", binary);
    root.write("second/both", "shadowed");
    const auto empty = root.write("second/sub/empty", "");
    files::setSearchPaths({root.path() / "first", root.path() / "second"});

    EXPECT_EQ(files::read("both"), binary);
    EXPECT_EQ(files::locate("sub/empty"), empty);
    EXPECT_EQ(files::read(empty), "");
    // An absent file, a directory and an empty name give no value, unlike the empty file above,
    // which gives an empty text.
    for (const char* name : {"absent", "sub", ""}) EXPECT_FALSE(files::read(name)) << name;
    files::setSearchPaths({});
}

TEST(Files, APictureLargerThanAnyTextureIsRefused) {
    const auto isRead = [](int width, int height) {
        const engine::Image blank{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
        return engine::decodePng(engine::encodePng(blank)).has_value();
    };
    // The other side is 1, so a refusal must come from the length of a side and not from the
    // number of pixels.
    EXPECT_TRUE(isRead(engine::maxTextureSide, 1));
    EXPECT_FALSE(isRead(engine::maxTextureSide + 1, 1));
    EXPECT_FALSE(isRead(1, engine::maxTextureSide + 1));
}

TEST(Files, PicturesKeepEveryPixelAndLyingOrCutOnesFailAtOnce) {
    engine::Image noise{7, 5, {}};
    // As 97 is odd, all 140 bytes differ modulo 256, and a lost or swapped one can't go unnoticed.
    for (int i = 0; i < 7 * 5 * 4; ++i) noise.rgba.push_back(static_cast<std::uint8_t>(i * 97 + 13));
    const std::string png = engine::encodePng(noise);
    EXPECT_EQ(engine::decodePng(png).value().rgba, noise.rgba);
    // The last chunk, of 12 bytes, marks the end and holds nothing that is needed.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{8}, std::size_t{33}, png.size() / 2, png.size() - 13}) {
        // 33 bytes are the signature and the header chunk alone. Taking 13 off the end reaches one
        // byte into the chunk before the last.
        EXPECT_FALSE(engine::decodePng(png.substr(0, length))) << length;
    }

    // A 4096 pixel square whose data chunk claims two gigabytes and holds a little over 200 bytes.
    const std::string lying = files::read(FUZZ_CORPUS "/png/claims-more-than-it-holds.png").value();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine::decodePng(lying));
    // The time limit catches a decoder that works through the claimed size before it notices that
    // the data has ended.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST(Files, AnAtomicWriteNeverLeavesItsDirectoryThroughWhatLiesAtItsDraftsName) {
    namespace fs = std::filesystem;
    const TempDirectory root;
    const fs::path file = root.path() / "save/store";
    // The name under which `writeAtomically` prepares its text; each case plants something there
    // that leads to `outside`.
    const fs::path draft = fs::path(file) += ".new";
    const fs::path outside = root.path() / "outside";
    const std::optional<std::string> untouched = "untouched";
    struct Plant {
        const char* what;
        std::optional<std::string> outsideBefore;
        void (*plant)(const fs::path& outside, const fs::path& draft);
    };
    const Plant plants[] = {
        {"a link to a file", untouched, [](auto& outside, auto& draft) { fs::create_symlink(outside, draft); }},
        {"a link to nothing yet", {}, [](auto& outside, auto& draft) { fs::create_symlink(outside, draft); }},
        {"another name of a file", untouched, [](auto& outside, auto& draft) { fs::create_hard_link(outside, draft); }},
    };
    for (const auto& [what, outsideBefore, plant] : plants) {
        SCOPED_TRACE(what);
        fs::remove(outside);
        if (outsideBefore) root.write("outside", *outsideBefore);
        root.write("save/store", "old");
        plant(outside, draft);
        EXPECT_TRUE(files::writeAtomically(file, "new"));
        EXPECT_EQ(files::read(file), "new");
        // Where `outside` did not exist, this must give no value: writing through the dangling
        // link would have created the file.
        EXPECT_EQ(files::read(outside), outsideBefore);
        // `symlink_status` looks at the link itself, so a dangling link left behind is noticed
        // too.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
}

TEST(Json, ReadsWhatItQuotesAndRefusesNestingBeyondTheLimit) {
    const std::string awkward("\"\\/\b\f\n\r\t\x01\x1f\0é", 13);
    rapidjson::Document document;
    ASSERT_TRUE(engine::parseJson("[" + engine::quoteJson(awkward) + ", {\"a\": 1, \"a\": -2.5e3}]", document));
    EXPECT_EQ(std::string(document[0].GetString(), document[0].GetStringLength()), awkward);
    // Both members named `a` are kept, and a lookup finds the first, 1 and not -2500.
    EXPECT_EQ(document[1].MemberCount(), 2);
    EXPECT_EQ(document[1]["a"].GetInt(), 1);

    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(engine::parseJson(nested(engine::maxJsonDepth), document));
    for (const std::string& text : {nested(engine::maxJsonDepth + 1), std::string("[1, 2"), std::string("{} {}")}) {
        EXPECT_FALSE(engine::parseJson(text, document)) << text;
        // The document held the result of an earlier parse, and a failure must not leave that to
        // be taken for the new one.
        EXPECT_TRUE(document.IsNull()) << text;
    }
}

TEST(KeyValueStore, KeepsWhatWasFlushedAndFollowsTheWritableDirectory) {
    const TempDirectory first;
    const TempDirectory second;
    const std::string awkward = "\"quoted\"\n\\ é";
    files::setWritableDirectory(first.path());
    for (const char* key : {"one", "two"}) {
        engine::keyValueStore().setString(key, awkward);
        // Flushing after each key shows that the second flush keeps what the first one wrote.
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

// Damage here is an empty file, a cut one, a number in place of a text, an array in place of an
// object, or extreme nesting. Reading throws, and a value set afterwards can't be flushed, so the
// file keeps its bytes.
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
    // A directory at the draft's name makes the flush fail before the old file is replaced.
    const auto obstacle = directory.path() / "store.new";
    std::filesystem::create_directory(obstacle);

    store.setString("key", "new");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains(store.file().string()));
    // A second store has to read the file, whereas `store` has the new value set.
    EXPECT_EQ(KeyValueStore(store.file()).getString("key"), "old");

    std::filesystem::remove(obstacle);
    // The value is not set again, so the failed flush must have kept the change pending.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(store.file()).getString("key"), "new");
}

}  // namespace
