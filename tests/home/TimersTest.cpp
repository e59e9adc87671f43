/*
 * Checks two things that the home scene does as time passes: paying out waiting gems and setting
 * the game's clock. The gem tests compare the waiting amount with the stored one, which must
 * change together. The clock tests let a local server answer the query, whose thread runs in real
 * time while the game is stepped by hand.
 */
#include <thread>

#include "Classes/home/timers/NetworkClock.h"
#include "tests/home/HomeTest.h"
#include "tests/support/FakeTimeServer.h"

namespace {

using GemCreditTest = HomeTest;

TEST_F(GemCreditTest, CreditsWaitingGemsOneMessageAtATime) {
    startHome();
    // Two credits wait at once, 5 set here and 10 for the share, so the total goes from 5 to 15.
    home().juelSet(5);
    state().twitterShareDone = true;
    wait(5);
    EXPECT_TRUE(shows("You got 5 Gems!"));
    EXPECT_TRUE(shows(" × 5"));
    EXPECT_EQ(stored("JUEL"), 5);
    EXPECT_EQ(number("SELECT JUEL_GET FROM JUEL"), 0);

    tapButton(HomeTag::BtnClose);
    wait(1.2);
    EXPECT_TRUE(shows("You got 10 Gems!"));
    EXPECT_EQ(stored("JUEL"), 15);
}

TEST_F(GemCreditTest, GemsKeepWaitingWhenTheirCreditCannotBeStored) {
    sql("UPDATE JUEL SET JUEL_GET = 5");
    startHome();
    refuse("UPDATE ON INFO");
    wait(3);
    // A refused credit leaves the gems waiting, so they are neither lost nor, later, paid twice.
    EXPECT_EQ(number("SELECT JUEL_GET FROM JUEL"), 5);
    EXPECT_FALSE(shows("You got"));
    EXPECT_TRUE(shows("Your progress could not be saved:"));
    tapButton(HomeTag::BtnClose);
    wait(3);
    EXPECT_FALSE(shows("Your progress could not be saved:")) << "once told is enough";

    sql("DROP TRIGGER refusal");
    wait(1.2);
    EXPECT_EQ(stored("JUEL"), 5);
}

class NetworkClockTest : public HomeTest {
protected:
    static constexpr std::int64_t serverTime = 1'704'067'200;

    /// Steps the game until the clock is set, leaving the query's thread some real time between frames.
    bool clockGetsSet() {
        return waitUntil(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return NetworkClock::isSet(state().netTime);
            },
            10);
    }

    FakeTimeServer server;
};

TEST_F(NetworkClockTest, TakesOnlyAWholeReplyFromTheServerThatWasAsked) {
    startHome();
    state().netTime = 0;
    home().networkClock->ntpdate("127.0.0.1", server.port());
    const sockaddr_in asker = server.receive();
    // A whole reply from another server comes first, then one from the right server cut to 44 of
    // an NTP message's 48 bytes.
    FakeTimeServer().send(ntpReplyAt(serverTime), asker);
    Datagram cut = ntpReplyAt(serverTime);
    cut.resize(44);
    server.send(cut, asker);
    EXPECT_FALSE(clockGetsSet());

    const std::jthread answering = server.answerWith(ntpReplyAt(serverTime));
    home().networkClock->ntpdate("127.0.0.1", server.port());
    ASSERT_TRUE(clockGetsSet());
    EXPECT_NEAR(state().netTime, serverTime + 1, 1);
}

TEST_F(NetworkClockTest, ALateReplyDoesNotOverrideTheDeviceTime) {
    startHome();
    state().netTime = 0;
    home().jotaiUpdate();
    EXPECT_FALSE(shows("Stamina 60"));
    home().networkClock->ntpdate("127.0.0.1", server.port());
    home().networkClock->startFromDevice();
    EXPECT_TRUE(shows("Stamina 60 / 60"));

    server.send(ntpReplyAt(serverTime), server.receive());
    // The reply arrives on a real thread, which stepping the game alone would not wait for.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    wait(1);
    EXPECT_NEAR(state().netTime, startOfTime, 10);
}

}  // namespace
