#pragma once

#include "support/test_game.h"

namespace tf::bench {

/// Plays a game's local fighter without a plan: it walks, jumps, crouches, aims, fires and grapples.
class RandomPlayer final {
public:
    RandomPlayer(TestGame& game, std::uint64_t seed, bool fights)
        : game_(game), random_(seed), fights_(fights) {}

    /// Call it before every frame.
    void play();
    /// Lets go of every key and button.
    void rest();

private:
    TestGame& game_;
    Random random_;
    bool fights_;
};

} // namespace tf::bench
