#pragma once

#include <cstdint>
#include <string>

inline constexpr std::uint16_t ntpPort = 123;

/// Asks a time server for the seconds since 1970; 0 if it gives no usable answer. Blocks for up to a second.
std::int64_t queryNtpTime(const std::string& host, std::uint16_t port = ntpPort);
