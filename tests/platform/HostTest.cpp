/*
 * Checks what the host platform offers the game: unique identifiers, a switch read from the
 * environment, and sharing through web links. Scoped variables and UrlCapture stand between the
 * tests and the real system, so no browser has to open.
 */
#include <gmock/gmock.h>

#include "engine/base/Environment.h"
#include "platform/Host.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlatformFakes.h"
#include "tests/support/ScopedVariable.h"

namespace {

using namespace platform;
using testing::ElementsAre;

TEST(Host, IdentifiersDifferEvenWhenTheGameIsSeeded) {
    // With a constant source, identifiers drawn from the game's random numbers would all be equal.
    // The source outlives the test, hence the reset at the end.
    engine::setRandomSource([] { return 0u; });
    const std::string identifier = host().getUUID();
    EXPECT_THAT(identifier, testing::MatchesRegex("[-0-9a-f]{36}"));
    EXPECT_NE(host().getUUID(), identifier);
    engine::setRandomSource(nullptr);
}

TEST(Host, TheEnvironmentChoosesTheAudioPath) {
    const ScopedVariable unset("VANDREL_ANDROID7", nullptr);
    EXPECT_EQ(host().isAndroid7(), "false");
    const ScopedVariable set("VANDREL_ANDROID7", "true");
    EXPECT_EQ(host().isAndroid7(), "true");
}

TEST(Sharing, IsOfferedOnlyWhenLinksCanBeOpened) {
    const ScopedVariable noPrograms("PATH", "/nonexistent");
    EXPECT_NE(host().checkTwitter(), "ok");
    EXPECT_NE(host().checkLine(), "ok");

    // PATH still leads nowhere, so it is the capture alone that turns both answers to ok.
    const UrlCapture browser;
    EXPECT_EQ(host().checkTwitter(), "ok");
    EXPECT_EQ(host().checkLine(), "ok");
}

TEST(Sharing, OpensTheServicesPageWithTheMessageEncodedAndReportsHowThatWent) {
    const LogCapture log;
    UrlCapture browser;
    std::vector<ShareResult> results;
    const ShareCallback record = [&](ShareResult result) { results.push_back(result); };

    SocialShareBridge::postMessage(ShareService::Twitter, "Lv3 é\n&x=/~", "icon.png", record);
    browser.succeeds = false;
    SocialShareBridge::postMessage(ShareService::Facebook, "a b", "icon.png", record);

    EXPECT_THAT(results, ElementsAre(ShareResult::Success, ShareResult::Failed));
    // Everything but letters, digits and the tilde is escaped byte by byte in lowercase hex: é
    // becomes its two UTF-8 bytes, %c3%a9. The failed second page is recorded as well.
    EXPECT_THAT(browser.urls, ElementsAre("https://twitter.com/intent/tweet?text=Lv3%20%c3%a9%0a%26x%3d%2f~",
                                          testing::MatchesRegex("https://www.facebook.com/.*=a%20b")));
}

}  // namespace
