/*
 * Runs a host and its clients in one process and moves them on together. Every wait ends up in
 * step, which gives each game one frame and then moves each relay by the same time. A test
 * constructs the party, connects it and then starts the match, as each stage builds on the one
 * before.
 */
#include "support/party.h"

#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "shared/names.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// Time for the lobby players to start and announce their looks.
constexpr float settleSeconds = 0.25f;

// Rounds to the nearest frame: 0.25 seconds at 60 frames a second are 15.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / TestGame::frameLength));
}

} // namespace

std::uint16_t freePort() {
    return UdpSocket().port();
}

Party::Party(int clients, TestGame::Content content, const Preparation& prepare, const Setup& setUp) {
    for (int i = 0; i <= clients; ++i) {
        GameSetup setup = TestGame::isolated(i + 1);
        if (setUp) setUp(i, setup);
        TestGame& game = games_.emplace_back(content, std::move(setup));
        if (prepare) prepare(game);
    }
    step(2); // One frame loads the scene and the next starts its objects.
}

bool Party::connect(bool relayed) {
    // The host gets its port while starting, and join reads it back, so no client can join before
    // startHost.
    host().game().network().port = 0;
    if (!host().game().network().startHost()) return false;
    for (std::size_t i = 1; i < games_.size(); ++i) {
        join(games_[i], relayed);
        if (!runUntil([&] { return games_[i].game().network().clientConnected(); })) return false;
    }
    run(settleSeconds);
    return true;
}

void Party::join(TestGame& guest, bool relayed) {
    const std::uint16_t port = host().game().network().port;
    const auto seed = static_cast<unsigned>(relays_.size() + 1);
    guest.game().network().port = relayed ? relays_.emplace_back(port, seed).port() : port;
    guest.game().network().startClient();
}

bool Party::startMatch() {
    for (const auto& player : host().scene().all<LobbyPlayer>()) player->CmdChangeReadyState(true);
    return runUntilAll([](TestGame& game) { return game.scene().name() == scenes::main; });
}

void Party::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Relays move after the games, so even without delay a relayed datagram is received in the
        // next step at the earliest.
        for (TestGame& game : games_) game.step();
        for (UdpRelay& relay : relays_) relay.step(TestGame::frameLength);
    }
}

void Party::run(float seconds) {
    step(framesIn(seconds));
}

bool Party::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the count, so a wait of 0 seconds still tests it once.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

bool Party::runUntilAll(const std::function<bool(TestGame&)>& condition, float seconds) {
    return runUntil([&] { return std::ranges::all_of(games_, condition); }, seconds);
}

} // namespace tf
