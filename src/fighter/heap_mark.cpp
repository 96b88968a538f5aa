#include "fighter/heap_mark.h"

#include "combat/health_ai.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "fighter/colour_setter_ai.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {
namespace {

/// So many others this close to the torso make a heap in which the fighter is lost.
constexpr int heapSize = 3;
constexpr float heapReach = 8;
/// A heap heaves and sprawls; the mark stays while it holds together loosely, and a moment longer, so that
/// it does not flicker.
constexpr float looseHeapReach = 12;
constexpr float lingerTime = 0.5f;
/// From a torso's middle to the top of its head.
constexpr float torsoToCrown = 5;
/// The marker's middle hangs this far above the heap, and the tag this far above that.
constexpr float markerGap = 3;
constexpr float tagGap = 7;

} // namespace

Vec3 HeapMark::clearOfHeap(Vec3 tag) const {
    if (heapTop_) tag.y = std::max(tag.y, *heapTop_ + markerGap + tagGap);
    return tag;
}

void HeapMark::start() {
    GameObject& holder = scene().create("Heap Marker");
    holder.setLocalScale(Vec3{markerScale});
    marker_ = holder.add<SpriteRenderer>(markerSprite);
    marker_->order = markerOrder;
    marker_->setEnabled(false);
}

void HeapMark::lateUpdate(float dt) {
    const bool own = object().name() == objects::localPlayer && !health->deaded;
    const std::optional<float> top = own ? findHeap(heapTop_ ? looseHeapReach : heapReach) : std::nullopt;
    lingering_ = top ? lingerTime : std::max(lingering_ - dt, 0.0f);
    if (top)
        heapTop_ = top;
    else if (lingering_ <= 0 || !own)
        heapTop_.reset();
    marker_->setEnabled(heapTop_.has_value());
    if (heapTop_) showMarker(*heapTop_);
}

void HeapMark::destroyed() {
    if (marker_) marker_->object().destroy();
}

/// Goes by the drawn poses, as the marker and the tag are drawn with them.
std::optional<float> HeapMark::findHeap(float reach) const {
    const Vec3 own = object().drawnPose().position;
    int others = 0;
    float top = own.y;
    scene().forEachRunning<HealthAI>([&](HealthAI& fighter) {
        const Vec3 torso = fighter.object().drawnPose().position;
        if (&fighter == health.get() || fighter.deaded || glm::distance(torso, own) >= reach) return;
        ++others;
        top = std::max(top, torso.y);
    });
    if (others < heapSize) return {};
    return top + torsoToCrown;
}

void HeapMark::showMarker(float top) {
    const Vec3 torso = object().drawnPose().position;
    marker_->object().setPosition({torso.x, top + markerGap, torso.z});
    if (const auto colour = object().get<ColourSetterAI>()) marker_->color = colour->m_NewColor;
}

} // namespace tf
