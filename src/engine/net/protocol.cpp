/*
 * Frames messages within a packet and derives the ids of remote methods. Writer and reader must
 * agree on `kindCount`, since it packs kind and length into one number.
 */
#include "engine/net/protocol.h"

#include <limits>

namespace tf {
namespace {

constexpr std::uint32_t kindCount = static_cast<std::uint32_t>(MessageKind::command) + 1;

constexpr std::uint32_t fnvBasis = 2166136261u;
constexpr std::uint32_t fnvPrime = 16777619u;

} // namespace

void writeMessage(ByteWriter& packet, const Message& message) {
    const auto length = static_cast<std::uint32_t>(message.body.size());
    // With eight kinds, a command (7) of 10 bytes gives 10 * 8 + 7 = 87; reading takes 87 % 8 = 7
    // and 87 / 8 = 10.
    packet.varint(length * kindCount + static_cast<std::uint32_t>(message.kind));
    packet.append(message.body);
}

Message readMessage(ByteReader& packet) {
    const std::uint32_t header = packet.varint();
    return {static_cast<MessageKind>(header % kindCount), packet.take(header / kindCount)};
}

WireId wireIdOf(std::string_view className, std::string_view methodName) {
    std::uint32_t hash = fnvBasis;
    for (const std::string_view part : {className, std::string_view("."), methodName}) {
        for (const unsigned char c : part) hash = (hash ^ c) * fnvPrime;
    }
    // Folds the upper half of the FNV-1a hash into the lower, so that all 32 bits affect the 16
    // that are kept.
    return static_cast<WireId>(hash ^ hash >> std::numeric_limits<WireId>::digits);
}

ByteWriter callBody(NetId object, WireId method, ByteView arguments) {
    ByteWriter body;
    body.varint(object);
    body.word(method);
    body.append(arguments);
    return body;
}

} // namespace tf
