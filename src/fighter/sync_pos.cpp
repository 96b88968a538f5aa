#include "fighter/sync_pos.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "world/arena_catalogue.h"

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

void SyncPos::movedTo(Vec2 place) {
    lastPos = nextPos = place;
    heardAt_ = clock().now();
}

bool SyncPos::plausible(const Vec2& pos) const {
    // Faster than a body flung by a blast or a hook, and time for reports that the network bunched up.
    constexpr float fastestBody = 300.0f;
    constexpr double lateness = 0.5;
    if (!shared<ArenaCatalogue>().reach().contains(pos)) return false;
    if (hasAuthority() || !started) return true; // The owner's own body went wherever it is.
    const double since = clock().now() - heardAt_ + lateness;
    return glm::distance(pos, nextPos) <= fastestBody * since;
}

void SyncPos::receive(Vec2 pos) {
    heardAt_ = clock().now();
    lastPos = std::exchange(started, true) ? nextPos : pos;
    nextPos = pos;
    progress = 0.0f;
}

Vec2 SyncPosChild::pointToSend() const {
    return child->position() - object().position();
}

bool SyncPosChild::plausible(const Vec2& pos) const {
    const Vec2 span = shared<ArenaCatalogue>().reach().size();
    return glm::length(pos) <= glm::length(span);
}

void SyncPosChild::receive(Vec2 pos) {
    child->setPosition(flat(Vec2(object().position()) + pos));
}

} // namespace tf
