#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <functional>
#include <string>
#include <vector>

namespace tf {

class Party;
class TestGame;

/// A message that a modified client sends about its own fighter, with values that no honest client sends.
/// It goes straight onto the wire, past the sender's own checks.
struct Cheat {
    std::string name;
    std::function<void(TestGame& cheater)> send;
};

/// Every kind of lie that a client can tell about its own fighter and looks.
std::vector<Cheat> cheats();

/// The lie of a dead client's ghost: a place far beyond every arena. The cheater must have a ghost.
void moveGhostBeyondTheArenas(TestGame& cheater);

/// The cheater's fighter and looks as one peer sees them.
struct CheaterAsSeen {
    float health = 0.0f;
    Color color;
    Color avatarColor;
    Vec2 place{};
    Vec2 aim{};

    /// Alike, but for the drift of a body at rest.
    bool alike(const CheaterAsSeen& other) const;
};

CheaterAsSeen cheaterAsSeen(TestGame& peer, TestGame& cheater);

/// How many of the cheats that client 0 of a match sends change anything on the host or another client.
int cheatsAccepted(Party& match);

} // namespace tf
