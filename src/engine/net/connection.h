#pragma once

#include <cstdint>
#include <string_view>

namespace tf {

/// A server numbers its connections from 1 and never reuses a number; the host's own player is 0.
using ConnectionId = int;
constexpr ConnectionId hostConnection = 0;
constexpr ConnectionId noConnection = -1;

/// Why a connection ended or never began. The numbers travel, also between versions: only append.
enum class CloseReason : std::uint32_t {
    lost,
    left,
    hostStopped,
    serverFull,
    matchRunning,
    otherVersion,
    malformed,
    unknownHost,
    noAnswer,
    hostLeft, ///< A host that this peer was with did not answer the call back.
};

/// The reason as a client's player should read it.
std::string_view describe(CloseReason reason);

} // namespace tf
