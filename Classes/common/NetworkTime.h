#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::uint16_t ntpPort = 123;

/// Which of the server's clock readings to take, as its byte offset in the reply.
enum class NtpStamp : std::size_t { Receive = 32, Transmit = 40 };

struct NtpQuery {
    std::string host;
    NtpStamp stamp = NtpStamp::Receive;
    std::chrono::milliseconds timeOut{1000};
    bool printsTimeOut = true;
    std::uint16_t port = ntpPort;
};

/// The server's time in seconds since 1970, or nothing without a whole reply from that very server. It blocks, and
/// may be called on any thread.
std::optional<std::int64_t> askTimeServer(const NtpQuery& query);

/// The server's time in seconds since 1970, or 0. Blocks for up to a second.
std::int64_t queryNtpTime(const std::string& host, std::uint16_t port = ntpPort);
