#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/common/NetworkTime.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr char loopback[] = "127.0.0.1";
constexpr std::int64_t newYear2024 = 1704067200;

/// Received at `time`, sent a second later.
Bytes replyAt(std::int64_t time) {
    Bytes reply(48);
    for (int i = 0; i < 4; ++i) {
        reply[32 + i] = (time + 2208988800) >> (24 - 8 * i);
        reply[40 + i] = (time + 2208988801) >> (24 - 8 * i);
    }
    return reply;
}

class Peer {
public:
    Peer() {
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address_), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address_), &size);
    }
    ~Peer() { close(socket_); }

    std::uint16_t port() const { return ntohs(address_.sin_port); }

    void send(const Bytes& bytes, const sockaddr_in& to) const {
        sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    /// Waits for a request and returns its sender.
    sockaddr_in receive() const {
        Bytes request(64);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        EXPECT_EQ(recvfrom(socket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &size), 48);
        EXPECT_EQ(request[0], 8);
        return from;
    }

    std::jthread answerWith(const Bytes& reply) const {
        return std::jthread([this, reply] { send(reply, receive()); });
    }

private:
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
};

class NetworkTime : public testing::Test {
protected:
    ~NetworkTime() override { EXPECT_EQ(openFiles(), filesAtStart_) << "a socket was left open"; }

    const Peer server;

private:
    static std::ptrdiff_t openFiles() { return std::distance(std::filesystem::directory_iterator("/dev/fd"), {}); }

    std::ptrdiff_t filesAtStart_ = openFiles();
};

TEST_F(NetworkTime, ReadsTheStampAskedFor) {
    const auto first = server.answerWith(replyAt(newYear2024));
    EXPECT_EQ(queryNtpTime(loopback, server.port()), newYear2024);

    const auto second = server.answerWith(replyAt(newYear2024));
    EXPECT_EQ(askTimeServer({.host = loopback, .stamp = NtpStamp::Transmit, .port = server.port()}), newYear2024 + 1);
}

TEST_F(NetworkTime, IgnoresAReplyFromAnyoneElse) {
    const std::jthread answer([this] {
        const sockaddr_in client = server.receive();
        Peer().send(replyAt(1), client);
        server.send(replyAt(newYear2024), client);
    });
    EXPECT_EQ(queryNtpTime(loopback, server.port()), newYear2024);
}

TEST_F(NetworkTime, GivesNothingForAShortARefusedOrAMissingReply) {
    Bytes cut = replyAt(newYear2024);
    cut.pop_back();
    const auto answer = server.answerWith(cut);
    EXPECT_EQ(queryNtpTime(loopback, server.port()), 0);

    const std::uint16_t closedPort = Peer().port();
    EXPECT_EQ(queryNtpTime(loopback, closedPort), 0);

    EXPECT_FALSE(askTimeServer({.host = loopback, .timeOut = std::chrono::milliseconds(20), .port = server.port()}));
}

}  // namespace
