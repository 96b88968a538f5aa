/*
 * Keeps a scene node's links, flags and poses consistent. Changes to the active state set flags
 * down the tree before components are told. A pose is stored relative to the parent; writing it
 * marks the cached world pose here and below as stale, and the next read works it out again.
 * Destruction is merely queued here and carried out by Scene::destroyDoomed.
 */
#include "engine/scene/game_object.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

#include <glm/gtc/quaternion.hpp>

namespace tf {

Game& GameObject::game() const {
    return scene_.game();
}

void GameObject::setName(std::string_view name) {
    scene_.index_.remove(*this);
    name_ = name;
    scene_.index_.add(*this);
}

void GameObject::setTag(std::string_view tag) {
    scene_.index_.remove(*this);
    tag_ = tag;
    scene_.index_.add(*this);
}

void GameObject::setLayer(int layer) {
    layer_ = layer;
    for (PoseListener* listener : poseListeners_) listener->poseChanged(PoseListener::Cause::reparented);
}

void GameObject::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

// All flags first and the callbacks afterwards, so that `awake` finds its whole template active.
void GameObject::refreshActive() {
    std::vector<GameObject*> changed;
    markActive(changed);
    for (GameObject* object : changed)
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->refreshRunning();
}

void GameObject::markActive(std::vector<GameObject*>& changed) {
    // A child depends on its parent through `active_` alone, so an unchanged result here ends the
    // walk. Switching off a child of an inactive parent just stores `activeSelf_`; it takes effect
    // when the parent wakes.
    const bool active = activeSelf_ && !building_ && (!parent_ || parent_->active_);
    if (active == active_) return;
    active_ = active;
    // RoutineScheduler compares this count, so an object switched off and on again between two
    // checks still loses its routines.
    if (!active) ++deactivations_;
    changed.push_back(this);
    for (GameObject* child : children_) child->markActive(changed);
}

void GameObject::destroy(float delay) {
    if (delay > 0.0f)
        scene_.timedDooms_.push_back({this, scene_.clock_.now() + delay});
    else if (!std::exchange(doomed_, true))
        scene_.doomedObjects_.emplace_back(this);
}

void GameObject::setParent(Ref<GameObject> parent) {
    // Starts at the new parent itself. A loop would make the walks up and down the tree endless.
    for (const GameObject* above = parent.get(); above; above = above->parent_)
        if (above == this) throw MissingReference("an object cannot be put below itself");
    // Worked out before relinking, because a stale pose() is computed through `parent_`, which
    // must still be the old one.
    local_ = parent ? pose().relativeTo(parent->pose()) : pose();
    link(parent.get());
    moved(PoseListener::Cause::reparented);
    refreshActive();
}

void GameObject::link(GameObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

GameObject& GameObject::child(int index) const {
    if (index < 0 || index >= childCount())
        throw MissingReference('"' + name_ + "\" has no child " + std::to_string(index));
    return *children_[index];
}

GameObject& GameObject::addChild(std::string_view name, Vec3 localPosition) {
    GameObject& child = scene_.allocate(name);
    child.local_.position = localPosition;
    child.link(this);
    child.active_ = active_;
    return child;
}

Ref<GameObject> GameObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (GameObject* child : children_) {
        // Siblings may share a name: if the first "HUD" has no "Panel" below it, the next "HUD" is
        // tried.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<GameObject> found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Must come before refreshRunning: a Ref taken while the component has no generation counter
    // reads empty for good.
    scene_.enrol(added);
    added.refreshRunning();
    return added;
}

void GameObject::setLocalPose(const Pose& pose) {
    local_ = pose;
    moved(PoseListener::Cause::written);
}

void GameObject::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->pose().unapply(position) : position);
}

void GameObject::setRotation(Quat rotation) {
    // The conjugate undoes a unit quaternion: below a parent at 90 degrees, a world angle of 120
    // becomes a local 30.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void GameObject::placeSimulated(Vec3 position, Quat rotation, Vec3 stepTravel, Quat stepTurn) {
    // Written directly, since setPosition and setRotation would report Cause::written.
    local_.position = parent_ ? parent_->pose().unapply(position) : position;
    local_.rotation = parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
    simulated_ = true;
    stepTravel_ = stepTravel;
    stepTurn_ = stepTurn;
    moved(PoseListener::Cause::simulated);
}

Pose GameObject::drawnPose() const {
    if (!simulated_) return parent_ ? parent_->drawnPose() * local_ : local_;
    // With a step fraction of 0.25, `behind` is 0.75: an object now at x = 10 that travelled 2 is
    // drawn at 8.5.
    const float behind = 1.0f - scene_.clock_.stepFraction();
    // q and -q are the same rotation; a non-negative w makes the blend below take the shorter way
    // round.
    const Quat turn = stepTurn_.w < 0.0f ? -stepTurn_ : stepTurn_;
    Pose drawn = pose();
    drawn.position -= stepTravel_ * behind;
    drawn.rotation =
        glm::normalize(noRotation * (1.0f - behind) + glm::conjugate(turn) * behind) * drawn.rotation;
    return drawn;
}

const Pose& GameObject::refreshWorld() const {
    world_ = parent_ ? parent_->pose() * local_ : local_;
    worldStale_ = false;
    return world_;
}

// A stale object's descendants are stale too, since reading a pose reads the parent's first, and they were
// told when they went stale. A simulated move asks nothing more of them, and the simulation places every part
// of a fighter in turn, each below the one before.
void GameObject::moved(PoseListener::Cause cause) {
    if (cause == PoseListener::Cause::simulated && worldStale_) return;
    // Set before the listeners are told, so that one reading pose() gets the new pose.
    worldStale_ = true;
    for (PoseListener* listener : poseListeners_) listener->poseChanged(cause);
    for (GameObject* child : children_) child->moved(cause);
}

} // namespace tf
