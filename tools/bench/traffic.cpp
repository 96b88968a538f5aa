/*
 * Lets random players fight over relayed connections for a fixed span of the host's clock, then
 * reports the download rate of the busiest client.
 */
#include "bench/random_player.h"
#include "bench/scenarios.h"
#include "shared/sync_data.h"
#include "support/party.h"

namespace tf::bench {

/// What the host sends to a client in a minute of a four-player free-for-all on a real map.
void traffic() {
    constexpr int clients = 3;
    constexpr float seconds = 60.0f;
    constexpr float arrivalSeconds = 2.0f;
    constexpr int healthForTheWholeFight = 100000;

    Party party(clients);
    party.connect(true);
    party.host().shared<SyncData>().health = healthForTheWholeFight;
    if (!party.startMatch()) throw std::runtime_error("the match did not start");
    party.run(arrivalSeconds);

    std::vector<RandomPlayer> players;
    for (TestGame& game : party.games()) players.emplace_back(game, players.size() + 1, true);
    std::vector<std::size_t> before;
    // Taken after the arrival time, so that bytes spent on connecting and starting the match don't
    // count.
    for (const UdpRelay& relay : party.relays()) before.push_back(relay.bytesDown());

    for (const double end = party.host().game().clock().now() + seconds;
         party.host().game().clock().now() < end;) {
        for (RandomPlayer& player : players) player.play();
        party.step();
    }

    std::size_t most = 0;
    // Pairs each relay with its earlier reading by position, so both loops need the same order.
    // Growths of 600000, 540000 and 480000 bytes report 10000.
    for (auto start = before.begin(); const UdpRelay& relay : party.relays())
        most = std::max(most, relay.bytesDown() - *start++);
    report("down_bytes_per_s", static_cast<double>(most) / seconds);
}

} // namespace tf::bench
