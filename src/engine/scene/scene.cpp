/*
 * Owns the objects and drives their lives from allocation to release. New objects get a serial, a
 * generation counter and an index entry, and wake once built; their components start before the
 * next phase runs. Destruction is queued during the frame and done in destroyDoomed, which retires
 * everything first and frees it afterwards. Loading a scene clears the old roots, runs the builder
 * and then wakes the new roots together.
 */
#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace tf {
namespace {

std::vector<Ref<GameObject>> activeAmong(std::span<GameObject* const> objects) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* object : objects)
        if (object->active()) found.emplace_back(object);
    return found;
}

} // namespace

Scene::Scene(Game& game, const Clock& clock) : game_(game), clock_(clock), routines_(clock) {}

Scene::~Scene() = default;

GameObject& Scene::allocate(std::string_view name) {
    const std::uint64_t serial = nextSerial_++;
    std::unique_ptr<GameObject> made(new GameObject(*this, name, serial));
    // Serials rise, so the end is the right hint, and walking the map visits the oldest object
    // first.
    GameObject& object = *objects_.emplace_hint(objects_.end(), serial, std::move(made))->second;
    // Comes before any Ref to the object is made, as a Ref copies the counter's address and value
    // on construction.
    object.generation_ = generations_.acquire();
    index_.add(object);
    return object;
}

void Scene::enrol(Component& component) {
    component.generation_ = generations_.acquire();
    index_.add(component);
}

GameObject& Scene::create(std::string_view name, Vec3 position) {
    GameObject& root = allocate(name);
    root.local_.position = position;
    return finish(root);
}

GameObject& Scene::instantiate(const Template& source, Vec3 position, Quat rotation) {
    GameObject& root = build(source);
    root.setLocalPose({position, rotation, root.localScale()});
    return finish(root);
}

GameObject& Scene::instantiate(const Template& source, GameObject& parent) {
    GameObject& root = build(source);
    root.link(&parent);
    // The template's builder may have read world poses while the root had no parent, so the cached
    // ones are made stale.
    root.moved(PoseListener::Cause::reparented);
    root.building_ = false;
    root.refreshActive();
    return root;
}

GameObject& Scene::build(const Template& source) {
    GameObject& root = allocate(source.name() + "(Clone)");
    root.templateId_ = source.id();
    root.building_ = true;
    source.build(root);
    return root;
}

GameObject& Scene::finish(GameObject& root) {
    auto& waiting = root.scene().rootsBeingBuilt_;
    // Inside a scene's builder the list exists, so the root stays inactive and is noted.
    // loadRequested empties the list and calls this again, which then clears the flag and wakes
    // the root.
    root.building_ = waiting.has_value();
    if (waiting) waiting->push_back(&root);
    root.refreshActive();
    return root;
}

Ref<GameObject> Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (GameObject* first : index_.named(path.substr(0, slash))) {
        const Ref<GameObject> found =
            slash == std::string_view::npos ? first : first->find(path.substr(slash + 1));
        // Objects on the way may fail to match: if the oldest "PlayerUI" has no active "HUD", the
        // next "PlayerUI" is tried.
        if (found && found->active()) return found;
    }
    return {};
}

std::vector<Ref<GameObject>> Scene::allNamed(std::string_view name) const {
    return activeAmong(index_.named(name));
}

Ref<GameObject> Scene::findTagged(std::string_view tag) const {
    for (GameObject* object : index_.tagged(tag))
        if (object->active()) return object;
    return {};
}

std::vector<Ref<GameObject>> Scene::allTagged(std::string_view tag) const {
    return activeAmong(index_.tagged(tag));
}

void Scene::startNewcomers() {
    // By index: a first frame may make more newcomers, which start in the same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // `started_` is set only if the component is running, so one that is switched off can
        // still start later, and one listed twice starts once.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        for (auto& phase : phases_) phase.emplace_back(component);
        component->guarded([component] { component->start(); });
    }
    unstarted_.clear();
}

void Scene::runPhase(Component::Phase phase, void (Component::*callback)(float), float dt) {
    startNewcomers();
    // startNewcomers appends to these lists, so it must not be called from a callback while
    // erase_if walks one of them.
    std::erase_if(phases_[static_cast<std::size_t>(phase)], [&](const Ref<Component>& listed) {
        Component* component = listed.get();
        if (component && component->running_) component->guarded([&] { (component->*callback)(dt); });
        return !component || component->dropped(phase);
    });
}

void Scene::destroyDoomed() {
    // A due object moves to `doomedObjects_` through destroy(). Entries whose object is gone or
    // already doomed are dropped as well.
    std::erase_if(timedDooms_, [this](const TimedDoom& doom) {
        if (doom.object && doom.time <= clock_.now()) doom.object->destroy();
        return !doom.object || doom.object->doomed();
    });
    // Retiring may doom further objects or components, which land in the emptied lists and are
    // handled in another round.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        const auto objects = std::exchange(doomedObjects_, {});
        const auto components = std::exchange(doomedComponents_, {});
        // Everything in the round is retired before anything is freed, so its parts still exist
        // while the others retire.
        for (const Ref<Component>& component : components)
            if (component) component->retire();
        for (const Ref<GameObject>& object : objects)
            if (object) retire(*object);
        for (const Ref<Component>& listed : components) {
            Component* component = listed.get();
            if (!component) continue;
            forget(*component);
            std::erase_if(component->object().components_,
                          [&](const auto& own) { return own.get() == component; });
        }
        // Handles are checked again here: a child listed along with its parent reads empty once
        // the parent has been freed.
        for (const Ref<GameObject>& object : objects)
            if (object) free(*object);
    }
}

void Scene::retire(GameObject& object) {
    // Marks descendants too, so a later destroy() without delay on one of them does not queue it
    // again.
    object.doomed_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->retire();
    for (std::size_t i = 0; i < object.children_.size(); ++i) retire(*object.children_[i]);
}

void Scene::free(GameObject& object) {
    while (!object.children_.empty()) free(*object.children_.back());
    for (const auto& component : object.components_) forget(*component);
    // Unlinking takes the object out of its parent's `children_`, which is what ends the parent's
    // loop over its last child.
    object.link(nullptr);
    index_.remove(object);
    generations_.release(object.generation_);
    objects_.erase(object.serial_);
}

void Scene::forget(Component& component) {
    // Also reaches a component that was added after its object had been retired.
    component.retire();
    index_.remove(component);
    generations_.release(component.generation_);
}

void Scene::destroyRoots(bool keptToo) {
    // destroy() just queues, so the map does not change during this walk. Children go with their
    // root, and `kept_` counts on roots alone.
    for (const auto& [serial, object] : objects_)
        if (!object->parent_ && (keptToo || !object->kept_)) object->destroy();
    destroyDoomed();
}

void Scene::clear() {
    destroyRoots(true);
}

bool Scene::loadRequested() {
    if (!requested_) return false;
    // Cleared before anything else runs, so a load() made by a callback or the builder stays
    // pending for the next call.
    const std::string name = *std::exchange(requested_, std::nullopt);
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        log::error("There is no scene \"{}\"", name);
        return false;
    }

    destroyRoots(false);
    name_ = name;
    rootsBeingBuilt_.emplace();
    builder->second(*this);
    // The list is emptied before the first root wakes, so objects created by its callbacks wake at
    // once instead of being queued. The new vector keeps the roots alive as a list for the whole
    // loop, apart from the temporary optional.
    for (GameObject* root : std::vector(*std::exchange(rootsBeingBuilt_, std::nullopt))) finish(*root);
    loaded.emit();
    return true;
}

} // namespace tf
