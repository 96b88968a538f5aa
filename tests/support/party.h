#pragma once

#include "support/test_game.h"
#include "support/udp_relay.h"

#include <deque>
#include <list>

namespace tf {

/// A UDP port that nothing on this machine uses just now.
std::uint16_t freePort();

/// A host and its clients on this machine, stepped together. On a direct line a message from the host
/// arrives in the same step, and one from a client in the next.
class Party {
public:
    using Preparation = std::function<void(TestGame&)>;
    /// Peer 0 is the host.
    using Setup = std::function<void(int peer, GameSetup&)>;

    /// Games that have shown their first scene and are not connected yet. `prepare` runs on each of them
    /// before its first frame; `setUp` changes each one's setup before it is made.
    explicit Party(int clients, TestGame::Content content = TestGame::Content::tumblefire,
                   const Preparation& prepare = {}, const Setup& setUp = {});

    virtual ~Party() = default;

    TestGame& host() { return games_.front(); }
    /// Counted from 0.
    TestGame& client(int index) { return games_.at(index + 1); }
    /// The host first.
    std::deque<TestGame>& games() { return games_; }

    /// Hosts on a free port and joins every client, in order. With `relayed`, each joins through a line of
    /// its own, which `relays` gives for adding delay and loss. False if somebody did not get in.
    bool connect(bool relayed = false);
    /// Calls the running host, and does not wait.
    void join(TestGame& guest, bool relayed = false);
    std::list<UdpRelay>& relays() { return relays_; }
    /// Takes a connected party into the match that the host's SyncData describes; false if it did not get
    /// there.
    bool startMatch();

    void step(int frames = 1);
    void run(float seconds);
    bool runUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    /// Until the condition holds for every game at once.
    bool runUntilAll(const std::function<bool(TestGame&)>& condition, float seconds = 10.0f);

private:
    std::deque<TestGame> games_;
    std::list<UdpRelay> relays_;
};

} // namespace tf
