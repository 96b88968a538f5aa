/*
 * Turns body contacts and a rotating switch into the start of a session. HostSwitch and the mode
 * blocks only write isHost and gamemode into one shared StartGame; nothing goes to the network
 * until the spike calls StartHost, which reads both. StartGame also keeps the entry fields in step
 * with isHost.
 */
#include "match/physical_menu.h"

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float errorSeconds = 2.0f;
constexpr float blockDelay = 1.0f;
/// Between the two the switch keeps its last meaning.
constexpr float joinAboveDegrees = 335.0f;
constexpr float hostBelowDegrees = 295.0f;

bool byFighter(const Contact& contact) {
    return contact.layer == layers::bodyPart;
}

} // namespace

void StartGame::update(float) {
    // The address entry belongs on screen only while isHost is false, so equal values mean that
    // the display is out of date.
    if (ip->activeSelf() != isHost) return;
    ip->setActive(!isHost);
    numEnter->setActive(isHost);
}

void StartGame::StartHost() {
    if (started || network().active()) return;
    started = true;
    shared<SyncData>().gameMode = gamemode;
    if (isHost) {
        // PartyStatus reads this flag: a lone host sees the waiting message only with it set.
        shared<SyncData>().hostChosen = true;
        network().startHost();
    } else {
        network().startClient();
    }
}

void StartGame::ConnectionError(const std::string& message) {
    log::warn("{}", message);
    run(Error());
}

Routine StartGame::Error() {
    error->setActive(true);
    co_await seconds(errorSeconds);
    error->setActive(false);
    // A running server survives the error; a failed call as a client is ended.
    if (!network().serverRunning()) network().stop();
}

void HostSwitch::update(float) {
    // A switch at rest is not read, so isHost keeps its value.
    if (rb->angularVelocity().z == 0.0f) return;
    const float angle = object().localAngle();
    // An angle of 340 selects joining, 290 selects hosting, and 310 changes nothing.
    if (angle > joinAboveDegrees) startGame->isHost = false;
    if (angle < hostBelowDegrees) startGame->isHost = true;
}

void GameModeSet::contactBegan(const Contact& contact) {
    if (byFighter(contact)) run(choose());
}

Routine GameModeSet::choose() {
    co_await seconds(blockDelay);
    startGame->gamemode = gamemode;
    object().setActive(false);
}

void LoadGameSpike::contactBegan(const Contact& contact) {
    if (byFighter(contact)) startGame->StartHost();
}

} // namespace tf
