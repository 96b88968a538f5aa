#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tf {

/// An IPv4 address, in network byte order as the sockets want it.
struct IpAddress {
    std::uint32_t bits = 0;

    /// Accepts dotted numbers only; names are for HostLookup.
    static std::optional<IpAddress> parse(const std::string& text);
    static IpAddress loopback();

    std::string text() const;
    bool operator==(const IpAddress&) const = default;
};

struct Endpoint {
    IpAddress address;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
};

/// Whether the text is an IPv4 or IPv6 address and nothing else.
bool isIpAddress(const std::string& text);

/// One of this device's links to other devices.
struct NetworkInterface {
    IpAddress address;
    std::optional<IpAddress> broadcast;
};

/// The interfaces that are up, loopback left out.
std::vector<NetworkInterface> networkInterfaces();

} // namespace tf
