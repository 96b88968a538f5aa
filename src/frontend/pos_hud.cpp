/*
 * Places the marker by the object's position across the arena and, in the scavenger mode, scales
 * the world's bar by how much ground should still stand. The clock behind that scale starts once
 * the pod is ready.
 */
#include "frontend/pos_hud.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/sync_data.h"
#include "world/generate_terrain.h"

namespace tf {
namespace {

constexpr float minute = 60;
// The ground falls from this far out for each chunk, and the edge closes in at this speed.
constexpr float reachPerChunk = 245;
constexpr float closingSpeed = 7;

} // namespace

void PosHUD::start() {
    terrain = scene().first<GenerateTerrain>();
    spawnRocket = object().get<SpawnRocketAI>();
}

void PosHUD::update(float dt) {
    if (!spawnRocket->hasAuthority() || !terrain || !playerMarker) return;
    const float arenaWidth = std::abs(*terrain->startPos);
    // The width is a divisor below, so nothing is drawn while it is zero.
    if (arenaWidth == 0) return;
    // At x = 100 in an arena 400 wide, the marker sits at 100 / 400 * 320 = 80.
    playerMarker->setOffset({object().position().x / arenaWidth * barLength, playerMarker->offset().y});

    if (!spawnRocket->ready) return;
    time += dt;
    if (time > minute) {
        time = 0;
        ++timeMultiplier;
    }
    if (shared<SyncData>().gameMode == modes::scavenger) showStandingWorld(arenaWidth);
}

void PosHUD::showStandingWorld(float arenaWidth) {
    const float elapsed = time + static_cast<float>(timeMultiplier) * minute;
    // With 4 chunks the edge starts at 980 and is at 560 after a minute. In an arena 1960 wide
    // that is 560 / 980 = 0.57 of the bar's full scale.
    const float edge = static_cast<float>(*terrain->size) * reachPerChunk - closingSpeed * elapsed;
    world->setLocalScale({std::clamp(edge / (arenaWidth / 2), 0.0f, 1.0f) * wholeWorld, 1, 1});
}

} // namespace tf
