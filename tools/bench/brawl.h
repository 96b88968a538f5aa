#pragma once

#include "bench/random_player.h"
#include "support/party.h"

#include <optional>

namespace tf::bench {

/// The last level, with bots that are awake and a fight in which no shot kills.
class Brawl final {
public:
    /// `bots` defaults to the level's own number; `setUp` changes the host's setup before it is made.
    explicit Brawl(std::optional<int> bots = {}, const Party::Setup& setUp = {});

    TestGame& game() { return party_.host(); }
    void step();

private:
    Party party_;
    RandomPlayer player_;
};

} // namespace tf::bench
