/*
 * Answers time requests over UDP on the loopback address, so that a test needs no network. A test
 * builds a 48-byte reply, hands it to a thread that waits for one request, and points its client
 * at the port.
 */
#pragma once

#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using Datagram = std::vector<unsigned char>;

/// Received at `time`, sent a second later.
inline Datagram ntpReplyAt(std::int64_t time) {
    Datagram reply(48);
    for (int i = 0; i < 4; ++i) {
        // NTP counts seconds from 1900, 2208988800 before the Unix epoch, with the highest byte
        // first: the shifts run 24, 16, 8, 0, and the narrowing keeps the low eight bits.
        reply[32 + i] = (time + 2208988800) >> (24 - 8 * i);
        reply[40 + i] = (time + 2208988801) >> (24 - 8 * i);
    }
    return reply;
}

/// A time server on a free loopback port.
class FakeTimeServer {
public:
    FakeTimeServer() {
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address_), size), 0);
        // The address asked for port 0, which means any free one; this reads back the port that
        // the system chose.
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address_), &size);
    }
    ~FakeTimeServer() { close(socket_); }

    std::uint16_t port() const { return ntohs(address_.sin_port); }

    void send(const Datagram& bytes, const sockaddr_in& to) const {
        sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    /// Waits for a request and returns its sender.
    sockaddr_in receive() const {
        Datagram request(64);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        EXPECT_EQ(recvfrom(socket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &size), 48);
        EXPECT_EQ(request[0], 8);
        return from;
    }

    std::jthread answerWith(const Datagram& reply) const {
        // The reply is copied, but the server is held by pointer. The thread joins when it is
        // destroyed, so it must go before the server does, and it waits until a request has come.
        return std::jthread([this, reply] { send(reply, receive()); });
    }

private:
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
};
