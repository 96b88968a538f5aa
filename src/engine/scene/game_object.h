#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace tf {

/// Told when an object's pose changes; physics uses it to keep bodies and objects together.
class PoseListener {
public:
    enum class Cause { written, simulated, reparented };
    virtual void poseChanged(Cause cause) = 0;

protected:
    ~PoseListener() = default;
};

/// A node of the scene: a name, a pose, children and components.
class GameObject final : public Referable {
public:
    Scene& scene() const { return scene_; }
    Game& game() const;

    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);
    int layer() const { return layer_; }
    void setLayer(int layer);
    /// The id of the template that this object is the root of, if any.
    const std::string& templateId() const { return templateId_; }

    /// Switched on, as is everything above it.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    void setActive(bool active);
    std::uint32_t deactivations() const { return deactivations_; }

    /// Destroys the object and all below it at the end of the frame, or of the frame `delay` from now.
    void destroy(float delay = 0.0f);
    /// Whether it goes at the end of this frame.
    bool doomed() const { return doomed_; }
    /// For a root object: it stays when another scene is loaded.
    void keepAcrossLoads() { kept_ = true; }

    Ref<GameObject> parent() const { return parent_; }
    /// Keeps the world pose. An empty handle makes it a root.
    void setParent(Ref<GameObject> parent);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws MissingReference if there is no such child.
    GameObject& child(int index) const;
    GameObject& addChild(std::string_view name, Vec3 localPosition = {});
    /// Follows a path such as "HUD/Panel" down from here, through inactive objects too.
    Ref<GameObject> find(std::string_view path) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of that type, or empty.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (T* match = cast<T>(*component)) return match;
        return {};
    }
    /// Every component of that type here and below, parents first; inactive objects are skipped.
    template <class T>
    std::vector<Ref<T>> allBelow() const {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }
    /// The nearest component of that type here or above.
    template <class T>
    Ref<T> nearest() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->nearest<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    /// Euler z, 0 to 360.
    float localAngle() const { return eulerZ(local_.rotation); }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position) { setLocalPose({position, local_.rotation, local_.scale}); }
    void setLocalRotation(Quat rotation) { setLocalPose({local_.position, rotation, local_.scale}); }
    void setLocalScale(Vec3 scale) { setLocalPose({local_.position, local_.rotation, scale}); }
    void setLocalAngle(float angle) { setLocalRotation(rotationZ(angle)); }

    const Pose& pose() const { return worldStale_ ? refreshWorld() : world_; }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    float angle() const { return eulerZ(rotation()); }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setAngle(float angle) { setRotation(rotationZ(angle)); }

    /// The pose to draw: what the simulation moves is shown between its last two steps.
    Pose drawnPose() const;

    // For the simulation.
    /// Sets the world pose after a step, without teleporting the bodies below. `stepTravel` and
    /// `stepTurn` are how it moved in that step.
    void placeSimulated(Vec3 position, Quat rotation, Vec3 stepTravel, Quat stepTurn);
    void endSimulation() { simulated_ = false; }
    void addPoseListener(PoseListener& listener) { poseListeners_.push_back(&listener); }
    void removePoseListener(PoseListener& listener) { std::erase(poseListeners_, &listener); }

private:
    friend class Scene;
    friend class SceneIndex;

    GameObject(Scene& scene, std::string_view name, std::uint64_t serial)
        : scene_(scene), name_(name), serial_(serial) {}

    template <class T>
    static T* cast(Component& component) {
        if constexpr (std::is_final_v<T>)
            return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }
    template <class T>
    void collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_)
            if (T* match = cast<T>(*component)) found.emplace_back(match);
        for (const GameObject* child : children_)
            if (child->activeSelf_) child->collect(found);
    }

    Component& attach(std::unique_ptr<Component> component);
    void link(GameObject* parent);
    void refreshActive();
    void markActive(std::vector<GameObject*>& changed);
    const Pose& refreshWorld() const;
    void moved(PoseListener::Cause cause);

    Scene& scene_;
    std::string name_;
    std::string tag_;
    std::string templateId_;
    std::uint64_t serial_; ///< Rises with age, which orders look-ups.
    int layer_ = 0;
    std::uint32_t deactivations_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool building_ = false; ///< The root of a template or scene whose builder has not returned yet.
    bool doomed_ = false;
    bool kept_ = false;

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<PoseListener*> poseListeners_;

    Pose local_;
    mutable Pose world_;
    mutable bool worldStale_ = true;
    bool simulated_ = false;
    Vec3 stepTravel_{};
    Quat stepTurn_ = noRotation;
};

} // namespace tf
