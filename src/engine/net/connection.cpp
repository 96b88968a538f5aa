/*
 * Maps each close reason to the sentence that `Network::fail` logs and emits for the player. A
 * number outside the enumeration, which the fixed underlying type allows, matches no case and
 * reads the same as `lost`.
 */
#include "engine/net/connection.h"

namespace tf {

std::string_view describe(CloseReason reason) {
    switch (reason) {
    // To a client, the far end that left is the host, so both share a sentence.
    case CloseReason::left:
    case CloseReason::hostStopped: return "The host has closed the game.";
    case CloseReason::serverFull: return "That server is full.";
    case CloseReason::matchRunning: return "A match is already running there. Try again when it is over.";
    case CloseReason::otherVersion: return "The host runs a different version of the game.";
    case CloseReason::malformed: return "The connection was closed because of a damaged message.";
    case CloseReason::unknownHost: return "No computer of that name was found. Check the address.";
    case CloseReason::noAnswer: return "Nobody answered. Check the address and the port.";
    case CloseReason::hostLeft: return "The host has left.";
    case CloseReason::lost: break;
    }
    return "The connection to the host was lost.";
}

} // namespace tf
