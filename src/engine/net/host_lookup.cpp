/*
 * Resolves a host name to an IPv4 address without blocking the caller. Names that need no resolver
 * are settled in the constructor; for others a detached thread fulfils the promise, and `done`
 * polls the shared future.
 */
#include "engine/net/host_lookup.h"

#include <netdb.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace tf {
namespace {

// The parameter is an unsigned char because `isalnum` is undefined for negative values.
bool couldBeHostName(const std::string& name) {
    const auto legal = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; };
    return !name.empty() && std::ranges::all_of(name, legal);
}

std::optional<IpAddress> askResolver(const std::string& name) {
    // Asking for IPv4 alone is what makes the cast to `sockaddr_in` below valid. The first address
    // found is taken.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const IpAddress address{reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr};
    freeaddrinfo(found);
    return address;
}

} // namespace

HostLookup::HostLookup(const std::string& name) {
    std::promise<std::optional<IpAddress>> promise;
    result_ = promise.get_future();
    const auto known = name == "localhost" ? IpAddress::loopback() : IpAddress::parse(name);
    // An impossible name, such as one with a space, is answered with nothing at once, so `done` is
    // true right after construction.
    if (known || !couldBeHostName(name)) {
        promise.set_value(known);
        return;
    }
    // The resolver cannot be interrupted, so its thread owns all it uses and is left to finish alone.
    std::thread([name, answer = std::move(promise)]() mutable {
        answer.set_value(askResolver(name));
    }).detach();
}

bool HostLookup::done() const {
    return result_.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}

} // namespace tf
