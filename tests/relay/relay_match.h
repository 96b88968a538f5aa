#pragma once

#include "content/relay/relay_scene.h"
#include "engine/net/lobby.h"
#include "engine/physics/hinge_joint.h"
#include "relay/pickup.h"
#include "relay/player_setup.h"
#include "relay/relay_names.h"
#include "relay/shoot.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

namespace tf {

/// A host and a client in the relay scene. One of them plays and the other watches; a test runs both ways
/// round.
class RelayMatch : public testing::TestWithParam<bool> {
protected:
    /// Ends in the first frame in which both peers have both relay objects.
    void SetUp() override {
        ASSERT_TRUE(party.connect());
        for (TestGame& peer : party.games()) useRelayPlayers(peer.game());
        for (const auto& member : party.host().scene().all<LobbyPlayer>()) member->CmdChangeReadyState(true);
        ASSERT_TRUE(party.runUntilAll([](TestGame& peer) {
            return peer.scene().find(relayObjects::ownRelay) && peer.scene().all<PlayerSetup>().size() == 2;
        }));
    }

    void settle() { party.run(1.5f); }

    GameObject& torso() { return *player.scene().find(relayObjects::ragdoll); }
    GameObject& relay() { return *player.scene().find(relayObjects::ownRelay); }
    /// The player's relay object as the watcher has it.
    GameObject& relayCopy() { return *copyOn(watcher, relay()); }
    GameObject& placeholder() { return *relayCopy().find(relayObjects::placeholder); }
    Shoot& gun() { return *player.scene().first<Shoot>(); }

    void press(Key key) {
        player.hold(key);
        party.step(3);
        player.release(key);
        party.step(3);
    }

    void moveTo(float x) {
        torso().setPosition({x, torso().position().y, 0});
        party.run(0.8f);
    }

    /// Takes the weapon of that index from the row.
    void fetch(int index) {
        moveTo(player.scene().find("Pickup " + std::to_string(index))->position().x - 1);
        press(Key::E);
    }

    void aim(Vec2 offset) {
        pointAt(player, torso().position() + flat(offset));
        party.run(0.8f);
    }

    static bool sprung(const GameObject& body, std::string_view part) {
        return body.find(part)->get<HingeJoint>()->useSpring;
    }

    Party party{1};
    TestGame& player = GetParam() ? party.host() : party.client(0);
    TestGame& watcher = GetParam() ? party.client(0) : party.host();
};

inline std::string whoPlays(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Host" : "Client";
}

} // namespace tf
