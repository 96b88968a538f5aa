#pragma once

#include "engine/scene/game_object.h"
#include "shared/key_flags.h"

namespace tf {

class SwitchWeapon;
class UpdateUI;
struct Item;

/// The inventory of this peer's own ragdoll, whose slots the number keys choose.
class RefrenceKeeper final : public Component {
public:
    /// The distance of a weapon that has been taken: beyond any reach.
    static constexpr float outOfReach = 20.0f;

    Ref<SwitchWeapon> switchWeapon;
    Ref<UpdateUI> updateUI;

    /// Starts empty, and never shrinks.
    std::vector<const Item*> weaponInventory;
    int activeSlot = 0;
    /// How far each world weapon was when it last measured, in the order of their set-up; 0 before it has.
    std::vector<float> itemDistanceRefrences;

    /// The inventory must not be empty.
    const Item& activeItem() const { return *weaponInventory.at(activeSlot); }
    /// Takes the item in hand, into a new slot or else the active one. Returns what it has replaced, if
    /// anything.
    const Item* stow(const Item& item);
    /// Counts the world weapons from 1; a number that names none changes nothing.
    void markTaken(int id);

private:
    void start() override;
    void update(float dt) override;

    /// The HUD follows the slot keys.
    bool isPlayer = true;
};

/// Holds the state of the pick-up key for all world weapons, and opens the inventory panel.
class ServerRefrenceKeeper final : public Component {
public:
    Ref<UpdateUI> updateUI;
    /// The key is held, and no weapon has been taken with this press.
    bool e = false;

private:
    void update(float dt) override;
};

/// Hides its object at the end of its first frame.
class RefrenceAddHand final : public Component {
private:
    void start() override { run(hide()); }
    Routine hide();
};

/// A marker without behaviour.
class RefrenceAdd final : public Component {};

} // namespace tf
