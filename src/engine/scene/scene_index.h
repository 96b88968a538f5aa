/*
 * Files scene objects under their name and tag and components under their type, and hands out
 * spans over the stored vectors. A span copies nothing, so a later add or remove on the same list
 * can invalidate it.
 */
#pragma once

#include "engine/scene/game_object.h"

#include <span>
#include <unordered_map>

namespace tf {

/// Objects by name and by tag, and components by type, each oldest first. Inactive ones are listed too.
class SceneIndex final {
public:
    void add(GameObject& object);
    void remove(GameObject& object);
    // Appended, so the order is that of adding.
    void add(Component& component) { byType_[&typeid(component)].push_back(&component); }
    void remove(Component& component) { std::erase(byType_[&typeid(component)], &component); }

    std::span<GameObject* const> named(std::string_view name) const { return lookUp(byName_, name); }
    std::span<GameObject* const> tagged(std::string_view tag) const { return lookUp(byTag_, tag); }
    std::span<Component* const> ofType(const std::type_info& type) const;

private:
    // Together with std::equal_to<> this lets find take a string_view without building a
    // std::string.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Objects = std::vector<GameObject*>;
    using ByText = std::unordered_map<std::string, Objects, TextHash, std::equal_to<>>;

    static std::span<GameObject* const> lookUp(const ByText& index, std::string_view key);
    static Objects::iterator placeOf(Objects& objects, const GameObject& object);

    ByText byName_;
    ByText byTag_;
    std::unordered_map<const std::type_info*, std::vector<Component*>> byType_;
};

} // namespace tf
