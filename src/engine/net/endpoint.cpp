/*
 * Wraps the system's calls for IPv4 addresses and network interfaces, with addresses kept in
 * network byte order throughout. Failures come back as an empty optional or an empty list.
 */
#include "engine/net/endpoint.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>

namespace tf {
namespace {

IpAddress addressOf(const sockaddr* address) {
    return {reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr};
}

// An interface without an address has a null `ifa_addr`, so that is tested before the family is
// read.
bool reachesOthers(const ifaddrs& link) {
    const bool ipv4 = link.ifa_addr && link.ifa_addr->sa_family == AF_INET;
    return ipv4 && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

// The flag is needed besides the pointer: on a point-to-point link the same field can hold the
// partner's address.
std::optional<IpAddress> broadcastOf(const ifaddrs& link) {
    if (!(link.ifa_flags & IFF_BROADCAST) || !link.ifa_broadaddr) return std::nullopt;
    return addressOf(link.ifa_broadaddr);
}

// `inet_pton` stops at the first zero byte, so without the search a text with more behind such a
// byte would pass as an address.
bool parses(int family, const std::string& text, void* result) {
    return text.find('\0') == std::string::npos && inet_pton(family, text.c_str(), result) == 1;
}

} // namespace

std::optional<IpAddress> IpAddress::parse(const std::string& text) {
    IpAddress address;
    if (!parses(AF_INET, text, &address.bits)) return std::nullopt;
    return address;
}

IpAddress IpAddress::loopback() {
    return {htonl(INADDR_LOOPBACK)};
}

std::string IpAddress::text() const {
    std::array<char, INET_ADDRSTRLEN> buffer{};
    return inet_ntop(AF_INET, &bits, buffer.data(), buffer.size());
}

bool isIpAddress(const std::string& text) {
    in6_addr ipv6{};
    return IpAddress::parse(text) || parses(AF_INET6, text, &ipv6);
}

std::vector<NetworkInterface> networkInterfaces() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return {};
    std::vector<NetworkInterface> found;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (reachesOthers(*link)) found.push_back({addressOf(link->ifa_addr), broadcastOf(*link)});
    }
    // The addresses in `found` are copies, so the list can go.
    freeifaddrs(links);
    return found;
}

} // namespace tf
