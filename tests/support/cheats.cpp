/*
 * Sends commands with impossible values from one game of a match and counts how many of them alter
 * what the other peers see. Each entry of cheats() pairs a name with a function that finds the
 * cheater's own component and passes its command to forge(), which encodes the arguments and hands
 * them to the network client directly. cheatsAccepted() takes a snapshot on every peer, sends one
 * lie, runs the match and compares. A result of 0 means that no lie left a visible change on
 * another peer.
 */
#include "support/cheats.h"

#include "combat/health_ai.h"
#include "engine/net/client.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/skin_apply.h"
#include "fighter/sync_pos.h"
#include "match/player_management.h"
#include "shared/names.h"
#include "support/party.h"
#include "support/test_match.h"

#include <glm/geometric.hpp>

#include <limits>

namespace tf {
namespace {

/// Farther than a resting body drifts while its copies follow it.
constexpr float driftTolerance = 5.0f;
// How long the match runs after each lie before the peers are looked at again; a change that shows
// later is not counted.
constexpr float settleSeconds = 0.5f;
/// Well inside the arena, but farther than any body travels between two reports.
constexpr float jump = 250.0f;
constexpr int unknownSkin = 9999;

template <class... Args>
void forgeCall(TestGame& cheater, const GameObject& object, WireId call, const Args&... arguments) {
    // The fold over the comma encodes the arguments from left to right, so they must be given in
    // the order and with the types that the command declares.
    ByteWriter encoded;
    (encode(encoded, arguments), ...);
    cheater.game().network().client().sendCommand(object.get<NetworkIdentity>()->netId(), call,
                                                  encoded.view());
}

// Args is deduced from the call and from the arguments alike, so the types must agree exactly.
// That is why the name below is written as std::string("Cheat"): a bare literal would not compile.
template <class Behaviour, class... Args>
void forge(TestGame& cheater, const Behaviour& behaviour, const TypedRemoteCall<Args...>& call,
           const Args&... arguments) {
    forgeCall(cheater, behaviour.object(), call.wireId(), arguments...);
}

// A scene holds a connection object for other players too, and authority tells which one belongs
// to this game.
PlayerManagement& ownConnection(TestGame& game) {
    for (const Ref<PlayerManagement>& connection : game.scene().all<PlayerManagement>())
        if (connection->hasAuthority()) return *connection;
    throw std::runtime_error("the game has no connection object of its own");
}

template <class T>
T& own(TestGame& cheater) {
    return *localFighter(cheater).get<T>();
}

SyncPosChild& ownAim(TestGame& cheater) {
    return *localFighter(cheater).get<SyncPosChild>();
}

Vec2 ownPlace(TestGame& cheater) {
    return localFighter(cheater).position();
}

} // namespace

// The entries hold only values and look up the fighter when they are sent, so one list serves any
// cheater, but the fighter must exist by then.
std::vector<Cheat> cheats() {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const Color invisible{1.0f, 0.0f, 0.0f, 0.0f};
    const Color red = colors::red;
    // The amount is damage, so a negative one heals. NaN is a case of its own, because every
    // ordered comparison with it is false and a plain range check may not catch it.
    const auto damage = [](float amount) {
        return
            [amount](TestGame& c) { forge(c, own<HealthAI>(c), own<HealthAI>(c).CmdUpdateHealth, amount); };
    };
    // Takes a function and not a place, because the leap is measured from where the fighter stands
    // at the moment of sending.
    const auto report = [](std::function<Vec2(TestGame&)> where) {
        return [where](TestGame& c) { forge(c, own<SyncPos>(c), own<SyncPos>(c).CmdSetPos, where(c)); };
    };
    return {
        {"heals itself", damage(-100000.0f)},
        {"takes more than any blow", damage(1e9f)},
        {"takes no number", damage(nan)},
        {"turns invisible",
         [=](TestGame& c) {
             forge(c, own<ColourSetterAI>(c), own<ColourSetterAI>(c).CmdSetColor, invisible,
                   SkinApply::defaultSkin);
         }},
        {"wears a skin that nobody sells",
         [=](TestGame& c) {
             forge(c, own<ColourSetterAI>(c), own<ColourSetterAI>(c).CmdSetColor, red, unknownSkin);
         }},
        {"turns its avatar invisible",
         [=](TestGame& c) {
             PlayerManagement& connection = ownConnection(c);
             forge(c, connection, connection.CmdUpdateColorAndName, std::string("Cheat"), invisible,
                   SkinApply::defaultSkin);
         }},
        {"is far outside the arena", report([](TestGame&) { return Vec2(1e8f, 1e8f); })},
        {"leaps across the arena", report([](TestGame& c) { return ownPlace(c) + Vec2(jump, 0.0f); })},
        {"aims from far away",
         [](TestGame& c) { forge(c, ownAim(c), ownAim(c).CmdSetPos, Vec2(1e8f, 1e8f)); }},
    };
}

void moveGhostBeyondTheArenas(TestGame& cheater) {
    // The transform keeps its commands to itself, so the call is named as the wire names it.
    forgeCall(cheater, *cheater.scene().findTagged(tags::ownGhost), wireIdOf("NetworkTransform", "CmdMove"),
              Vec3(1e8f, 1e8f, 0.0f));
}

// Health and colours must match exactly, while places may differ by up to 5 units. NaN is unequal
// even to itself, so a health that turned into NaN always counts as a change.
bool CheaterAsSeen::alike(const CheaterAsSeen& other) const {
    return health == other.health && color == other.color && avatarColor == other.avatarColor &&
           glm::distance(place, other.place) <= driftTolerance &&
           glm::distance(aim, other.aim) <= driftTolerance;
}

CheaterAsSeen cheaterAsSeen(TestGame& peer, TestGame& cheater) {
    const Ref<GameObject> body = copyOn(peer, localFighter(cheater));
    const Ref<GameObject> connection = copyOn(peer, ownConnection(cheater).object());
    // A peer without a copy of the body or the connection yields the defaults, with health 0, so
    // losing a living fighter's copy shows up as a change.
    if (!body || !connection) return {};
    return {.health = body->get<HealthAI>()->health,
            .color = body->get<ColourSetterAI>()->m_NewColor,
            .avatarColor = connection->get<PlayerManagement>()->playerColor,
            .place = body->position(),
            .aim = body->find(objects::aimPoint)->position()};
}

int cheatsAccepted(Party& match) {
    TestGame& cheater = match.client(0);
    int accepted = 0;
    for (const Cheat& cheat : cheats()) {
        std::vector<CheaterAsSeen> before;
        // Taken anew before each lie, so that one accepted earlier is not counted again. The
        // cheater's own view is included only to keep the indexes in step with games().
        for (TestGame& peer : match.games()) before.push_back(cheaterAsSeen(peer, cheater));
        cheat.send(cheater);
        match.run(settleSeconds);
        bool changed = false;
        for (std::size_t i = 0; i < match.games().size(); ++i) {
            TestGame& peer = match.games()[i];
            // The cheater is left out, since only what others see counts. Once one peer has
            // changed, the remaining ones are no longer compared.
            if (&peer != &cheater) changed = changed || !cheaterAsSeen(peer, cheater).alike(before[i]);
        }
        // A lie counts once, however many peers it reached: if two of them show it, the sum still
        // grows by 1.
        accepted += changed ? 1 : 0;
    }
    return accepted;
}

} // namespace tf
