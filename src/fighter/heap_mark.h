#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <optional>

namespace tf {

class HealthAI;
class SpriteRenderer;

/// Finds this device's fighter in a heap: while three or more other fighters are piled within reach of it, a
/// marker in its colour hangs above the heap and points down at it, and its name tag rises above the heap.
class HeapMark final : public Component {
public:
    Ref<HealthAI> health;
    Sprite markerSprite;
    float markerScale = 1;
    /// In front of the fighters.
    int markerOrder = 0;

    /// The top of the heap around the fighter, in world units; empty while there is none.
    std::optional<float> heapTop() const { return heapTop_; }
    /// Where a name tag over the heap goes, given where it goes over the fighter alone.
    Vec3 clearOfHeap(Vec3 tag) const;

private:
    void start() override;
    void lateUpdate(float dt) override;
    void destroyed() override;

    /// The top of the heap of fighters within `reach` of this one, if there is one.
    std::optional<float> findHeap(float reach) const;
    void showMarker(float top);

    /// On an object of its own, so that it stays upright whatever the torso does.
    Ref<SpriteRenderer> marker_;
    std::optional<float> heapTop_;
    float lingering_ = 0;
};

} // namespace tf
