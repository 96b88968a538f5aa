#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"

#include <array>
#include <optional>

namespace tf {

/// Owns every object of a game, finds them, and calls their components.
class Scene final {
public:
    using Builder = std::function<void(Scene&)>;

    Scene(Game& game, const Clock& clock);
    ~Scene();

    Game& game() const { return game_; }

    void define(std::string name, Builder build) {
        builders_.insert_or_assign(std::move(name), std::move(build));
    }
    bool defines(std::string_view name) const { return builders_.contains(name); }
    /// Replaces all but the kept objects at the end of the frame. The last request of a frame wins.
    void load(std::string_view name) { requested_ = name; }
    bool loadPending() const { return requested_.has_value(); }
    const std::string& name() const { return name_; }
    /// After the new scene's objects are awake, and before their first frame.
    Signal<> loaded;

    /// A new root object. Inside a scene's builder it wakes when the builder returns.
    GameObject& create(std::string_view name, Vec3 position = {});
    GameObject& instantiate(const Template& source, Vec3 position = {}, Quat rotation = noRotation);
    /// An instance that keeps the template's pose as its local pose.
    GameObject& instantiate(const Template& source, GameObject& parent);

    // Look-ups skip inactive objects and give the oldest first.
    /// By name, or by a path such as "PlayerUI/HUD" that starts at any object.
    Ref<GameObject> find(std::string_view path) const;
    std::vector<Ref<GameObject>> allNamed(std::string_view name) const;
    Ref<GameObject> findTagged(std::string_view tag) const;
    std::vector<Ref<GameObject>> allTagged(std::string_view tag) const;
    template <class T>
    Ref<T> first() const {
        for (Component* component : ofType<T>())
            if (component->object().active()) return static_cast<T*>(component);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        for (Component* component : ofType<T>())
            if (component->object().active()) found.emplace_back(static_cast<T*>(component));
        return found;
    }
    /// Visits the running components of a type without allocating. The visitor must not add any.
    template <class T, class Visitor>
    void forEachRunning(Visitor&& visit) const {
        for (Component* component : ofType<T>())
            if (component->running()) visit(static_cast<T&>(*component));
    }

    // The steps of a frame, for Game.
    void startNewcomers();
    void physicsStep(float dt) { runPhase(Component::Phase::physicsStep, &Component::physicsStep, dt); }
    void update(float dt) { runPhase(Component::Phase::update, &Component::update, dt); }
    void lateUpdate(float dt) { runPhase(Component::Phase::lateUpdate, &Component::lateUpdate, dt); }
    RoutineScheduler& routines() { return routines_; }
    void destroyDoomed();
    /// True if a scene was loaded.
    bool loadRequested();
    /// Destroys everything, the kept objects too.
    void clear();

private:
    friend class Component;
    friend class GameObject;

    struct TimedDoom {
        Ref<GameObject> object;
        double time;
    };

    template <class T>
    std::span<Component* const> ofType() const {
        static_assert(std::is_final_v<T>, "components are indexed by their exact type");
        return index_.ofType(typeid(T));
    }

    GameObject& allocate(std::string_view name);
    GameObject& build(const Template& source);
    static GameObject& finish(GameObject& root);
    void enrol(Component& component);
    void runPhase(Component::Phase phase, void (Component::*callback)(float), float dt);
    void destroyRoots(bool keptToo);
    static void retire(GameObject& object);
    void free(GameObject& object);
    void forget(Component& component);

    Game& game_;
    const Clock& clock_;
    Generations generations_;
    std::map<std::uint64_t, std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextSerial_ = 0;
    SceneIndex index_;
    RoutineScheduler routines_;

    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, 3> phases_;
    std::vector<Ref<GameObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDoom> timedDooms_;

    std::map<std::string, Builder, std::less<>> builders_;
    std::string name_;
    std::optional<std::string> requested_;
    std::optional<std::vector<GameObject*>> rootsBeingBuilt_;
};

} // namespace tf
