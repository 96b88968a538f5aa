/*
 * Boards the body into a pod, marks it ready after a short delay and opens the pod at the end of
 * that frame, telling the other peers. Once spaceDepressed is set, update() releases the body a
 * single time and physicsStep() holds it still for 40 steps.
 */
#include "fighter/spawn_rocket_ai.h"

#include "combat/refrence_keeper_ai.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "fighter/rocket_move.h"
#include "frontend/update_ui.h"

namespace tf {
namespace {

constexpr float arrivalTime = 0.2f;
constexpr float wreckTime = 0.5f;
constexpr int stepsHeldStill = 40;

} // namespace

void SpawnRocketAI::start() {
    board(object());
    // RocketMove destroys its pod in any update that finds no passenger.
    rocketGO->get<RocketMove>()->ragdoll = object();
    boxHold = scene().instantiate(box, object().position());

    after(arrivalTime, [this] {
        if (rocketGO) rocketGO->get<SpriteRenderer>()->color = colors::clear;
        run(becomeReady());
    });
}

Routine SpawnRocketAI::becomeReady() {
    if (refrenceKeeper->updateUI) refrenceKeeper->updateUI->fNote->setActive(false);
    if (boxHold) boxHold->destroy();
    ready = true;
    co_await endOfFrame();
    open();
    // The server can tell all peers directly; a client has to ask it through the command.
    if (isServer())
        RpcDepress();
    else
        CmdDepress();
}

void SpawnRocketAI::openEverywhere() {
    open();
    RpcDepress();
}

void SpawnRocketAI::update(float) {
    if (!ready && isServer() && input().held(Key::F)) run(becomeReady());
    if (AISpace) open();
    if (!spaceDepressed) return;
    if (!std::exchange(done, true)) release();
    // The body stays on the opened pod until the wreck is destroyed.
    if (rocketGO) object().setPosition(rocketGO->position());
}

void SpawnRocketAI::release() {
    burstOpen(wreckTime);
    after(wreckTime, [this] { podDestroyed = true; });
}

void SpawnRocketAI::physicsStep(float) {
    if (!spaceDepressed || rocketCount >= stepsHeldStill) return;
    ++rocketCount;
    object().get<RigidBody>()->setVelocity({});
}

} // namespace tf
