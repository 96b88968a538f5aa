#pragma once

#include "combat/item.h"

#include <vector>

namespace tf {

class Definition;

/// One entry of the catalogue.
struct WeaponList {
    Item WeaponItem;
    int WeaponIndex = 0;

    /// -1, 0 or 1 as this entry sorts before, with or after the other. No entry sorts first.
    int CompareTo(const WeaponList* other) const;
};

/// Every item of the game, reached as `shared<WeaponCatalogue>()`. An item's id is its weapon index, and its
/// place in the list; only the bare hands, which come last, have an id of their own.
class WeaponCatalogue final {
public:
    /// Throws DefinitionError for the first file that is malformed or does not fit in with the others.
    WeaponCatalogue(const std::vector<Definition>& files, const TemplateLibrary& templates);

    const std::vector<WeaponList>& entries() const { return entries_; }
    /// Whether the index names something that can lie in the world, which the bare hands cannot.
    bool contains(int index) const { return index >= 0 && index < count() - 1; }
    /// Whether the index names something that shoots.
    bool containsWeapon(int index) const { return contains(index) && item(index).isWeapon(); }
    /// Throws MissingReference for an index that names nothing.
    const Item& item(int index) const;
    const Item& fists() const { return entries_.back().WeaponItem; }
    /// What the hardest-hitting item takes with one pellet or blow.
    float largestDamage() const;
    /// How many entries, from the first on, are handed out at spawn points.
    int placedCount() const { return count() - 2; }

private:
    int count() const { return static_cast<int>(entries_.size()); }

    std::vector<WeaponList> entries_;
};

} // namespace tf
