#include "fighter/sync_pos.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace tf {

// At a random phase, so that the bodies do not all send in the same frame.
void PointRelay::start() {
    time = random().range(0.0f, sendDelay());
}

void PointRelay::update(float dt) {
    if (!hasAuthority() || (time += dt) <= sendDelay()) return;
    time = 0.0f;
    CmdSetPos(pointToSend());
}

void PointRelay::relay(Vec2 pos) {
    if (!hasAuthority()) receiveOnServer(pos);
    RpcSetPos(pos);
}

void PointRelay::deliver(Vec2 pos) {
    if (!hasAuthority()) receive(pos);
}

void SyncPos::update(float dt) {
    constexpr float pull = 50000.0f;
    PointRelay::update(dt);
    if (hasAuthority() || !started) return;
    progress += dt / sendDelay();
    const Vec2 posAim = lerp(lastPos, nextPos, progress);
    rb->addForce(flat(posAim - Vec2(object().position())) * pull * dt);
}

Vec2 SyncPos::pointToSend() const {
    return object().position();
}

// The host hears of the position twice, so it aims straight for the newest one.
void SyncPos::receiveOnServer(Vec2 pos) {
    if (!started) object().setPosition(flat(pos));
    receive(pos);
}

void SyncPos::receive(Vec2 pos) {
    lastPos = std::exchange(started, true) ? nextPos : pos;
    nextPos = pos;
    progress = 0.0f;
}

Vec2 SyncPosChild::pointToSend() const {
    return child->position() - object().position();
}

void SyncPosChild::receive(Vec2 pos) {
    child->setPosition(flat(Vec2(object().position()) + pos));
}

} // namespace tf
