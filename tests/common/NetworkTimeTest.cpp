/*
 * Sends time queries to a fake server on the loopback address and checks which replies are
 * believed. The fixture compares the number of open descriptors before and after, so a query that
 * leaks its socket fails whatever it returned.
 */
#include <filesystem>

#include "Classes/common/NetworkTime.h"
#include "tests/support/FakeTimeServer.h"

namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr std::int64_t newYear2024 = 1704067200;

class NetworkTime : public testing::Test {
protected:
    ~NetworkTime() override { EXPECT_EQ(openFiles(), filesAtStart_) << "a socket was left open"; }

    const FakeTimeServer server;

private:
    static std::ptrdiff_t openFiles() { return std::distance(std::filesystem::directory_iterator("/dev/fd"), {}); }

    // Must stay below the server: its socket is then part of this count, and it is still open when
    // the destructor's body counts again.
    std::ptrdiff_t filesAtStart_ = openFiles();
};

TEST_F(NetworkTime, ReadsTheStampAskedFor) {
    const auto first = server.answerWith(ntpReplyAt(newYear2024));
    EXPECT_EQ(queryNtpTime(loopback, server.port()), newYear2024);

    const auto second = server.answerWith(ntpReplyAt(newYear2024));
    EXPECT_EQ(askTimeServer({.host = loopback, .stamp = NtpStamp::Transmit, .port = server.port()}), newYear2024 + 1);
}

TEST_F(NetworkTime, IgnoresAReplyFromAnyoneElse) {
    const std::jthread answer([this] {
        const sockaddr_in client = server.receive();
        // The stranger answers first, from a port of its own, so a query that ignores the sender
        // would return 1.
        FakeTimeServer().send(ntpReplyAt(1), client);
        server.send(ntpReplyAt(newYear2024), client);
    });
    EXPECT_EQ(queryNtpTime(loopback, server.port()), newYear2024);
}

TEST_F(NetworkTime, GivesNothingForAShortARefusedOrAMissingReply) {
    Datagram cut = ntpReplyAt(newYear2024);
    cut.pop_back();
    const auto answer = server.answerWith(cut);
    EXPECT_EQ(queryNtpTime(loopback, server.port()), 0);

    // The temporary server is gone after this statement, which leaves a port where nobody listens.
    const std::uint16_t closedPort = FakeTimeServer().port();
    EXPECT_EQ(queryNtpTime(loopback, closedPort), 0);

    EXPECT_FALSE(askTimeServer({.host = loopback, .timeOut = std::chrono::milliseconds(20), .port = server.port()}));
}

}  // namespace
