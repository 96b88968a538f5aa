#pragma once

#include "engine/net/bytes.h"

#include <optional>

namespace tf {

/// Marked, so that a host never takes another host's answer for a request and answers it in turn.
enum class DiscoveryKind : char { request = '?', answer = '!' };

constexpr std::size_t maxDiscoveryTextBytes = 96;

/// The game's identifier, the kind, then the text in Base64. A long text is clipped.
Bytes encodeDiscovery(DiscoveryKind kind, std::string_view text);
/// Nothing for a datagram that is not ours, not of that kind, damaged, or without a printable character.
std::optional<std::string> decodeDiscovery(DiscoveryKind kind, ByteView datagram);

} // namespace tf
