/*
 * Keeps a backdrop trailing its camera rig and matched to the biome underneath. At start a match's
 * rig takes over a living backdrop or makes one; after that, a periodic ray down to the ground
 * finds the biome, and a change of picture starts a fade. The fade draws the new picture on the
 * front layer and ends in `settleOn`, which hands it to the back layer. `shown_` ties these
 * together: it marks the current target, and a running fade stops when it changes.
 */
#include "world/backgrounds.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "world/biome.h"
#include "world/chunk.h"

namespace tf {
namespace {

/// The share of the camera's travel by which the backdrop falls behind.
constexpr Vec2 lag{1.0f / 6, 1.0f / 50};
constexpr int fadeFrames = 100;

} // namespace

void ColorBack::start() {
    if (isLoading) spr->color = loadingCol;
}

void MoveBackground::lateUpdate(float) {
    if (followsMainCamera) {
        const Ref<Camera> camera = Camera::main(scene());
        if (!camera) return;
        cam = camera->object();
    }
    if (!cam) return object().destroy();
    const Vec2 eye = cam->drawnPose().position;
    // With offset 0 and the eye at (60, 50), the backdrop stands at (50, 49).
    object().setPosition({eye - (eye - Vec2{offset, 0}) * lag, depth});
}

void SpawnBackgrounds::start() {
    if (inLoadScene) return;
    // The ghost's rig takes the fighter's backdrop over, so that the sky does not blink at a death.
    const Ref<MoveBackground> earlier = scene().first<MoveBackground>();
    const bool takesOver = earlier && !earlier->object().doomed();
    back = takesOver ? earlier->object()
                     : scene().instantiate(backGround, axis::forward * MoveBackground::depth);
    back->get<MoveBackground>()->cam = object();
    // Settles without a fade if an earlier backdrop was found, even a doomed one.
    if (const Biome* biome = earlier ? biomeBelow() : nullptr) settleOn(*biome);
}

void SpawnBackgrounds::update(float) {
    // `frames_` starts at 60, so the first update checks at once; later checks come every 61
    // updates.
    if (!back || ++frames_ <= checkPeriod) return;
    frames_ = 0;
    const Biome* biome = biomeBelow();
    // Pictures are compared, not biomes, so two biomes with the same picture cause no fade.
    if (biome && (!shown_ || shown_->background != biome->background)) run(fadeTo(biome));
}

const Biome* SpawnBackgrounds::biomeBelow() const {
    const auto hit =
        physics().raycast(flat(object().position()), axis::down, Physics::unlimited, layers::groundMask);
    return hit ? FindTerrain(hit->object) : nullptr;
}

const Biome* SpawnBackgrounds::FindTerrain(Ref<GameObject> piece) {
    while (piece && piece->name() != objects::terrainLoader) piece = piece->parent();
    return piece ? piece->child(0).get<BiomeHolder>()->biome : nullptr;
}

Routine SpawnBackgrounds::fadeTo(const Biome* biome) {
    const Ref<MoveBackground> mover = back->get<MoveBackground>();
    const bool first = !shown_;
    if (first) mover->offset = object().position().x;
    // Set before the first wait: the fade outlasts the check period, and `update` would otherwise
    // start it again.
    shown_ = biome;
    frontLayer().sprite = biome->background;
    for (int frame = 0; frame < fadeFrames; ++frame) {
        // Dividing by 99 makes the last frame's share exactly 1.
        const float share = static_cast<float>(frame) / (fadeFrames - 1);
        frontLayer().color = colors::white.withAlpha(share);
        if (!first) mover->offset = lerp(mover->offset, object().position().x, share);
        tint(lerp(lastColor_, biome->backColor, share));
        co_await nextFrame();
        if (shown_ != biome) co_return;
    }
    settleOn(*biome);
}

void SpawnBackgrounds::settleOn(const Biome& biome) {
    shown_ = &biome;
    back->child(1).get<SpriteRenderer>()->sprite = biome.background;
    // A second full-screen picture would only cost fill rate.
    frontLayer().sprite = {};
    lastColor_ = biome.backColor;
    tint(lastColor_);
}

void SpawnBackgrounds::tint(Color color) {
    ColorBack& haze = *object().child(0).get<ColorBack>();
    haze.biomeCol = color;
    haze.Color();
}

SpriteRenderer& SpawnBackgrounds::frontLayer() const {
    return *back->child(0).get<SpriteRenderer>();
}

} // namespace tf
