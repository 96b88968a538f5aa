#pragma once

#include "engine/net/bytes.h"

namespace tf {

/// Raise it with every change to what travels, the game's own messages included.
constexpr std::uint32_t protocolVersion = 1;

/// A packet is a run of messages. Each starts with one number that holds its kind and its length, so
/// that a message about an object that is gone can be skipped.
enum class MessageKind : std::uint8_t {
    welcome,   ///< The server's scene. The first thing a client hears.
    scene,     ///< The scene that the server has just loaded.
    spawn,     ///< Object, whether it is part of the scene, its name or template, position, rotation.
    destroy,   ///< Object.
    fields,    ///< Object, index of the behaviour, dirty bits, the values.
    authority, ///< Object, whether the receiver owns it from now on.
    call,      ///< Object, wire id, arguments.
    command,   ///< Object, wire id, arguments. The only kind that a client sends.
};

struct Message {
    MessageKind kind;
    ByteView body;
};

void writeMessage(ByteWriter& packet, const Message& message);
Message readMessage(ByteReader& packet);

/// Names an object on the wire. The server counts from 1 and never reuses a number.
using NetId = std::uint32_t;
constexpr NetId notNetworked = 0;

/// Names a command or a call on the wire.
using WireId = std::uint16_t;
WireId wireIdOf(std::string_view className, std::string_view methodName);

/// The body of a call or a command.
ByteWriter callBody(NetId object, WireId method, ByteView arguments);

} // namespace tf
