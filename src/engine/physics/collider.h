#pragma once

#include "engine/scene/game_object.h"

#include <variant>

namespace tf {

class Actor;

/// A box that is thin along z lets things slip out along z instead of stopping them: keep solids deep.
struct BoxShape {
    Vec3 size{1.0f};
};
struct SphereShape {
    float radius = 0.5f;
};
/// Along y. The `length` runs between the centres of its round ends.
struct CapsuleShape {
    float radius = 0.5f;
    float length = 1.0f;
};
/// The convex hull of an outline in x-y, reaching half its depth to either side of z = 0.
struct ConvexShape {
    std::vector<Vec2> outline;
    float depth = 40.0f;
};
/// Triangles, three indexes each. Only for what never moves.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, ConvexShape, MeshShape>;

/// A solid shape. It belongs to the nearest RigidBody at or above its object, and stands still without one.
class Collider final : public Component, private PoseListener {
public:
    explicit Collider(Shape shape, Vec3 centre = {}) : shape_(std::move(shape)), centre_(centre) {}

    /// The frictions of two colliders multiply.
    float friction = 1.0f;
    float bounciness = 0.0f;

    const Shape& shape() const { return shape_; }
    Vec3 centre() const { return centre_; }
    void setShape(Shape shape);

    /// From now on the two pass through each other, also if either is switched off and on again.
    void ignore(Collider& other);
    /// From now on it passes through the layers in the mask.
    void ignoreLayers(unsigned mask);
    bool ignores(const Collider& other) const;

private:
    friend class ContactTracker;
    friend class RigidBody;
    friend class World;

    void switchedOn() override;
    void switchedOff() override;
    void poseChanged(Cause cause) override;
    void invalidate(bool rebuild);

    Shape shape_;
    Vec3 centre_;
    /// The ids of the ignored colliders, in order. An id is never given again, so a collider that is gone
    /// matches none that comes after it.
    std::vector<std::uint64_t> ignored_;
    unsigned ignoredLayers_ = 0;

    Actor* actor_ = nullptr;
    std::uint64_t id_ = 0; ///< Given by the world when it first needs one.
    bool queued_ = false;
    bool needsRebuild_ = false;
};

} // namespace tf
