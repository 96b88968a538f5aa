/*
 * Gathers the running drawables with their poses, sorts light ranks that point to them, and draws
 * in that order, so that nearer ones cover those behind. Both lists are refilled on each paint.
 */
#include "engine/render/draw/world_pass.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// Depths closer than this count as equal, or rounding in the poses would make neighbours flicker.
constexpr float depthStep = 0.001f;

} // namespace

template <class... Kinds>
void WorldPass::collect(const Scene& scene) {
    entries_.clear();
    ranks_.clear();
    (scene.forEachRunning<Kinds>([this](const Drawable& drawable) { add(drawable); }), ...);
}

void WorldPass::paint(const Scene& scene, Painter& painter, const View& view) {
    collect<MeshRenderer, LineRenderer, SpriteRenderer, SilhouetteRenderer, ParticleSystem, WorldText>(scene);
    std::ranges::sort(ranks_);
    for (const Rank& rank : ranks_) {
        const Entry& entry = entries_[rank.entry];
        entry.drawable->draw(painter, view, entry.pose);
    }
}

void WorldPass::add(const Drawable& drawable) {
    const Pose pose = drawable.object().drawnPose();
    // A depth that is not a number would break the ordering that the sort relies on.
    if (drawable.material.strength <= 0 || !std::isfinite(pose.position.z)) return;
    // Negated so that the farthest sorts first: a z of 2 gives -2000, a z of 1 gives -1000. The
    // index is right only before the entry is added.
    ranks_.push_back({-std::round(pose.position.z / depthStep), drawable.order, entries_.size()});
    entries_.push_back({&drawable, pose});
}

} // namespace tf
