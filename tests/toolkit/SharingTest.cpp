/*
 * Checks what leaves and enters the app as text: links and tweets that Share hands to the
 * platform, and JSON that JsonParser reads or turns into a logged null.
 */
#include "Classes/toolkit/JsonParser.h"
#include "Classes/toolkit/Share.h"
#include "tests/support/PlatformFakes.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

using common::JsonParser;
using testing::ElementsAre;
using Json = ToolkitTest;

TEST(Sharing, MessagesAreEncodedAndHandedOn) {
    UrlCapture opened;
    FakeHost host;
    Share::lineSendMessage("a b/\né~");
    Share::lineSendImage("/pictures/me.png");
    Share::twitter("message", "link", "image");
    // The newline becomes %0a and é its two UTF-8 bytes, while the image path is appended
    // unencoded, which doubles the slash.
    EXPECT_THAT(opened.urls, ElementsAre("line://msg/text/a%20b%2f%0a%c3%a9~", "line://msg/image//pictures/me.png"));
    EXPECT_THAT(host.tweets, ElementsAre(ElementsAre("message", "link", "image")));
}

TEST_F(Json, WhatCannotBeReadIsLoggedAndNull) {
    assets.write("good.json", R"({"list": [1, 2.5]})");
    EXPECT_EQ(JsonParser::parseFromFile("good.json")["list"][1].GetDouble(), 2.5);
    EXPECT_EQ(JsonParser::parseFromString("0e99").GetDouble(), 0);

    // The last text nests 100,000 arrays, which a parser that recurses without limit would not
    // survive. A LogCapture for each text makes every failure log its own complaint.
    for (const std::string& text :
         {std::string(), std::string("[1,]"), std::string("1 // one"), std::string(100'000, '[')}) {
        const LogCapture complaint;
        EXPECT_TRUE(JsonParser::parseFromString(text).IsNull());
        EXPECT_TRUE(complaint.contains("[JsonParser] parse failed: error="));
    }

    const LogCapture complaints;
    assets.write("bad.json", "{");
    EXPECT_TRUE(JsonParser::parseFromFile("bad.json").IsNull());
    EXPECT_TRUE(complaints.contains(", path=bad.json"));
    EXPECT_TRUE(JsonParser::parseFromFile("absent.json").IsNull());
    EXPECT_TRUE(complaints.contains("[JsonParser] file not found: path=absent.json"));
}

}  // namespace
