/*
 * Keeps the lists of objects sorted by serial number, so that adding and removing find their place
 * by binary search, and answers lookups with views of those lists or with an empty view.
 */
#include "engine/scene/scene_index.h"

#include <algorithm>

namespace tf {

void SceneIndex::add(GameObject& object) {
    const auto insert = [&](Objects& objects) { objects.insert(placeOf(objects, object), &object); };
    insert(byName_[object.name()]);
    if (!object.tag().empty()) insert(byTag_[object.tag()]);
}

// The object must still have the name and tag it was added under, because they choose the lists to
// erase from and the serial alone chooses the position.
void SceneIndex::remove(GameObject& object) {
    const auto erase = [&](Objects& objects) { objects.erase(placeOf(objects, object)); };
    erase(byName_[object.name()]);
    if (!object.tag().empty()) erase(byTag_[object.tag()]);
}

std::span<Component* const> SceneIndex::ofType(const std::type_info& type) const {
    const auto found = byType_.find(&type);
    return found == byType_.end() ? std::span<Component* const>{} : found->second;
}

std::span<GameObject* const> SceneIndex::lookUp(const ByText& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? std::span<GameObject* const>{} : found->second;
}

SceneIndex::Objects::iterator SceneIndex::placeOf(Objects& objects, const GameObject& object) {
    return std::ranges::lower_bound(objects, object.serial_, {}, &GameObject::serial_);
}

} // namespace tf
