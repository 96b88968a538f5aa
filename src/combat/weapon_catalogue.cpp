/*
 * Reads the item files into a list sorted by id and refuses a set that does not fit together. The
 * constructor reads each file with readItem, sorts the entries, and lets checkIds test the ids as
 * a whole. readItem stops early for the bare hands and for items that are no weapon, so those keep
 * the defaults of Item in the remaining fields. Lookups rely on the order: an id is a position in
 * the list, except for the bare hands.
 */
#include "combat/weapon_catalogue.h"

#include "engine/scene/ref.h"
#include "engine/services/definition.h"

#include <fmt/format.h>

#include <algorithm>

namespace tf {
namespace {

constexpr Bounds<int> ids{0, Item::bareHandsId};
constexpr Bounds<int> counts{0, 1000};
constexpr Bounds<int> magazineSizes{1, 1000};
constexpr Bounds<float> amounts{0.0f, 1000.0f};
// Starts above zero so that 1 / fireRate stays finite; the lowest rate gives 100 seconds.
constexpr Bounds<float> fireRates{0.01f, 100.0f};

template <class T>
void readOptional(const Definition& file, std::string_view field, T& value) {
    // The value already in the field is the fallback, so an absent entry keeps the default set in
    // Item.
    value = file.get(field, value);
}

template <class Number>
void readOptional(const Definition& file, std::string_view field, Number& value, Bounds<Number> bounds) {
    value = file.get(field, bounds, value);
}

Template templateAt(const Definition& field, const TemplateLibrary& templates) {
    Template found = templates.find(field.as<std::string>());
    // An unknown name is refused here, at load, and not when the template is first needed.
    if (!found) field.refuse("names no template");
    return found;
}

void readModel(const Definition& file, const TemplateLibrary& templates, Item& item) {
    item.itemModel = templateAt(file["itemModel"], templates);
    item.scale = file.get<Vec3>("scale");
    item.spawnScale = file.get<Vec3>("spawnScale");
    readOptional(file, "position", item.position);
    readOptional(file, "positionFlipped", item.positionFlipped);
    readOptional(file, "rotation", item.rotation);
    readOptional(file, "rotationFlipped", item.rotationFlipped);
    readOptional(file, "axisToFlip", item.axisToFlip);
    readOptional(file, "spawnPosition", item.spawnPosition);
    readOptional(file, "spawnRotation", item.spawnRotation);
}

void readMuzzle(const Definition& file, Item& item) {
    readOptional(file, "muzzlePosition", item.muzzlePosition);
    readOptional(file, "switchOffset", item.switchOffset);
    readOptional(file, "muzzleFlashScale", item.muzzleFlashScale);
}

void readShot(const Definition& file, const TemplateLibrary& templates, Item& item) {
    item.bullet = templateAt(file["bullet"], templates);
    item.shell = templateAt(file["shell"], templates);
    item.shot = AudioClip(file.get<std::string>("shot"));
    item.mass = file.get("mass", Bounds{0.01f, 100.0f});
    item.damage = file.get("damage", amounts);
    readOptional(file, "bloom", item.bloom, amounts);
    readOptional(file, "recoil", item.recoil, counts);
    readOptional(file, "impact", item.impact, counts);
    readOptional(file, "bulletSplit", item.bulletSplit, counts);
    readOptional(file, "burstSize", item.burstSize, counts);
    readOptional(file, "burstTime", item.burstTime, amounts);
}

void readAmmunition(const Definition& file, Item& item) {
    item.reload = AudioClip(file.get<std::string>("reload"));
    readOptional(file, "magazineSize", item.magazineSize, magazineSizes);
    readOptional(file, "currentBullets", item.currentBullets, magazineSizes);
    readOptional(file, "mag", item.mag);
    readOptional(file, "reloadTime", item.reloadTime, amounts);
}

Item readItem(const Definition& file, const TemplateLibrary& templates) {
    Item item;
    item.id = file.get("id", ids);
    item.name = file.get<std::string>("name");
    item.icon = Sprite(file.get<std::string>("icon"));
    readOptional(file, "special", item.special);
    readOptional(file, "heal", item.heal);

    const bool bareHands = item.id == Item::bareHandsId;
    if (item.isWeapon() && (bareHands || item.heal))
        file["name"].refuse("must be \"Fists\" for what is no weapon");
    // The bare hands get no model, for which WeaponMount::hold leaves the hand empty.
    if (bareHands) return item;

    item.fireRate = file.get("fireRate", fireRates);
    readModel(file, templates, item);
    // Items that do not shoot end here: they have a model and a fire rate, but no muzzle, shot or
    // ammunition.
    if (!item.isWeapon()) return item;

    readMuzzle(file, item);
    readShot(file, templates, item);
    readAmmunition(file, item);
    return item;
}

/// Ids run from 0 without gaps, and the bare hands come last. A missing file shows as the id that it had.
void checkIds(const std::vector<std::pair<WeaponList, const Definition*>>& read) {
    std::vector<int> weaponIds;
    for (std::size_t index = 0; index < read.size(); ++index) {
        const int id = read[index].first.WeaponIndex;
        // Equal ids are neighbours after the sort. For 0, 1, 1, 3 the second 1 is refused, which
        // is the later file, as the sort is stable.
        if (index > 0 && id == read[index - 1].first.WeaponIndex)
            (*read[index].second)["id"].refuse("is taken by another item");
        if (id != Item::bareHandsId) weaponIds.push_back(id);
    }
    // The list cannot be empty here, and the bare hands have the highest id allowed, so they can
    // only be last.
    if (read.back().first.WeaponIndex != Item::bareHandsId)
        throw DefinitionError(
            fmt::format("Items: no file has the id {}, which the bare hands need", Item::bareHandsId));
    requireRun("Items", "id", weaponIds);
}

} // namespace

int WeaponList::CompareTo(const WeaponList* other) const {
    if (!other || WeaponIndex > other->WeaponIndex) return 1;
    return WeaponIndex < other->WeaponIndex ? -1 : 0;
}

WeaponCatalogue::WeaponCatalogue(const std::vector<Definition>& files, const TemplateLibrary& templates) {
    if (files.empty()) throw DefinitionError("Items: there are no items");
    std::vector<std::pair<WeaponList, const Definition*>> read;
    for (const Definition& file : files) {
        const Item item = readItem(file, templates);
        // Points into `files`, which outlives this list; checkIds needs it to refuse the right
        // file.
        read.emplace_back(WeaponList{item, item.id}, &file);
    }
    std::ranges::stable_sort(read, [](auto& a, auto& b) { return a.first.CompareTo(&b.first) < 0; });
    checkIds(read);
    for (const auto& entry : read) entries_.push_back(entry.first);
}

const Item& WeaponCatalogue::item(int index) const {
    // Answered first, because contains() rejects this id. With 20 entries it accepts 0 to 18, and
    // the bare hands lie at 19.
    if (index == Item::bareHandsId) return fists();
    if (!contains(index)) throw MissingReference("no weapon has the index " + std::to_string(index));
    return entries_[index].WeaponItem;
}

float WeaponCatalogue::largestDamage() const {
    // max needs at least one entry, which the constructor ensures. The bare hands are compared
    // too.
    return std::ranges::max(entries_, {}, [](const WeaponList& entry) { return entry.WeaponItem.damage; })
        .WeaponItem.damage;
}

} // namespace tf
