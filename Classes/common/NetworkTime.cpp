/*
 * Asks an NTP server for the time over UDP and turns its reply into seconds since 1970. Each query
 * opens its own socket, connects it, sends one fixed packet and waits once for the answer, so no
 * state is shared between calls. A failure at any step ends the query with an empty result, which
 * queryNtpTime turns into 0.
 */
#include "Classes/common/NetworkTime.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Packet = std::array<unsigned char, 48>;

constexpr Packet request{0x08};  // protocol version 1
constexpr std::int64_t secondsFrom1900To1970 = 2208988800;

class UdpSocket {
public:
    UdpSocket() : descriptor_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)) {}
    ~UdpSocket() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// Once the socket is connected, the system drops datagrams from anyone else.
bool connectTo(int socket, const NtpQuery& query) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    // A failed lookup leaves nothing to free; after a successful one, the list must be released
    // whether or not the connection works.
    if (getaddrinfo(query.host.c_str(), std::to_string(query.port).c_str(), &hints, &found) != 0) return false;
    const bool connected = connect(socket, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    return connected;
}

bool awaitReply(int socket, const NtpQuery& query) {
    pollfd watched{.fd = socket, .events = POLLIN};
    const int ready = poll(&watched, 1, static_cast<int>(query.timeOut.count()));
    if (ready < 0) std::puts("select:error");
    if (ready == 0 && query.printsTimeOut) std::printf("time out %s \n", query.host.c_str());
    return ready > 0;
}

std::optional<Packet> exchange(const NtpQuery& query) {
    const UdpSocket udp;
    const int socket = udp.descriptor();
    // A socket that could not be created has descriptor -1, which makes connect fail, so it needs
    // no check of its own.
    if (!connectTo(socket, query) || send(socket, request.data(), request.size(), 0) < 0) return std::nullopt;
    if (!awaitReply(socket, query)) return std::nullopt;

    Packet reply{};
    // Linux can report a datagram as ready and then drop it for a bad checksum; without
    // MSG_DONTWAIT this call could then block past the time-out.
    const ssize_t received = recv(socket, reply.data(), reply.size(), MSG_DONTWAIT);
    if (received < 0) std::perror("recvfrom() error\n");
    if (received != std::ssize(reply)) return std::nullopt;
    return reply;
}

void printTime(std::time_t time) {
    std::array<char, 26> text{};
    ctime_r(&time, text.data());
    std::printf("time is %s\n", text.data());
}

}  // namespace

std::optional<std::int64_t> askTimeServer(const NtpQuery& query) {
    const std::optional<Packet> reply = exchange(query);
    if (!reply) return std::nullopt;

    std::uint32_t bigEndian = 0;
    std::memcpy(&bigEndian, reply->data() + static_cast<std::size_t>(query.stamp), sizeof bigEndian);
    // The subtraction is done in 64 bits, so a stamp before 1970 turns negative instead of
    // wrapping. A stamp of 3900000000 gives 1691011200.
    const std::int64_t time = ntohl(bigEndian) - secondsFrom1900To1970;
    printTime(time);
    return time;
}

std::int64_t queryNtpTime(const std::string& host, std::uint16_t port) {
    return askTimeServer({.host = host, .port = port}).value_or(0);
}
