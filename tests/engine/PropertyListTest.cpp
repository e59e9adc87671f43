/*
 * Parses property lists from strings and looks their values up by key. A readable list answers
 * even a wrong question, with the caller's default or an empty value, while an unreadable one
 * gives no list at all and a log message with its name.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/files/PropertyList.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(PropertyList, ReadsEveryKindAndForgivesTheWrongOne) {
    const auto list = engine::parsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist>
        <plist version="1.0"><dict>
            <!-- a comment -->
            <key>name</key><string>fire &amp; ice</string>
            <key>inner</key><dict><key>speed</key><real> -2.5 </real><key>on</key><true/></dict>
            <key>list</key><array><integer>7</integer><string>8</string><real>1e30</real></array>
            <key>text</key><string>8</string><key>huge</key><real>1e300</real>
        </dict></plist>)",
                                                "good.plist");
    ASSERT_TRUE(list);
    const engine::PropertyValue& root = *list;

    EXPECT_EQ(root["name"].asString(), "fire & ice");
    EXPECT_EQ(root["inner"]["speed"].asFloat(), -2.5f);
    EXPECT_EQ(root["inner"]["on"].asFloat(), 1);
    EXPECT_EQ(root["text"].asFloat(), 8);
    // 1e300 is beyond a float, so it is held to the largest one instead of becoming infinite.
    EXPECT_EQ(root["huge"].asFloat(), std::numeric_limits<float>::max());

    EXPECT_FALSE(root["list"].isDictionary());
    // An absent key gives a value that can itself be asked for a key, so a chain needs no checks
    // on its way to the default.
    EXPECT_EQ(root["absent"]["deeper"].asFloat(3), 3);
    EXPECT_EQ(root["name"].asFloat(1.5f), 1.5f);
    EXPECT_TRUE(root["name"].asDictionary().empty());
}

TEST(PropertyList, AMalformedOneIsRefusedByName) {
    std::string opening;
    std::string closing;
    // A parser that called itself for each level without a limit would run out of stack here.
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    const std::vector<std::string> bodies{"",
                                          "<dict><key>cut",
                                          "<dict><key>lonely</key></dict>",
                                          "<dict><true/><true/></dict>",
                                          "<real>nan</real>",
                                          "<integer>1x</integer>",
                                          "<colour/>",
                                          opening + closing};
    for (const std::string& body : bodies) {
        const LogCapture log;
        // The last body is 1.5 million characters long, so a failure prints just its start.
        EXPECT_FALSE(engine::parsePropertyList("<plist>" + body + "</plist>", "bad.plist")) << body.substr(0, 40);
        EXPECT_TRUE(log.contains("bad.plist"));
    }
}

TEST(PropertyList, AnAbsentOneIsReportedMissing) {
    const LogCapture log;
    EXPECT_FALSE(engine::readPropertyList("absent.plist"));
    // Besides giving no list, the reader notes the name where takeMissing finds it.
    EXPECT_THAT(engine::takeMissing(), testing::Contains("absent.plist"));
}

}  // namespace
