#pragma once

#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "support/test_match.h"

namespace tf {

/// The catalogue's index of the item whose picture is "weapons/<picture>".
int itemId(TestGame& game, std::string_view picture);
/// Has the host put a weapon with a full magazine into the world.
GameObject& layWeapon(Party& party, int id, Vec3 position);
/// The catalogue indexes of the weapons that lie in this peer's world, sorted.
std::vector<int> lyingWeapons(TestGame& game);
/// No end panel will open, which would take the pointer.
void keepMatchGoing(Party& party);

/// One player of a match, who fights with keys and mouse.
class Combatant final {
public:
    Combatant(Party& party, TestGame& game) : party_(party), game_(game) {}

    TestGame& game() const { return game_; }
    GameObject& body() const { return localFighter(game_); }
    /// As that peer sees them.
    RefrenceKeeperAI& inventoryOn(TestGame& peer) const;
    HealthAI& healthOn(TestGame& peer) const;
    ShootAI& gun() const;
    /// As the host has it.
    float health() const { return healthOn(party_.host()).health; }
    void setHealth(float health) const { healthOn(party_.host()).health = health; }

    /// Puts every copy of the body there. The camera takes a moment to follow.
    void standAt(float x) const;
    /// Lays the item at the fighter's feet and takes it with the pick-up key.
    void pickUp(int id) const;
    void pickUp(std::string_view picture) const { pickUp(itemId(game_, picture)); }
    /// Taps the key and lets its effect reach everybody.
    void press(Key key) const;
    void holdFire(bool held) const;
    /// Keeps the pointer on the target, and fires for that long or until the condition holds.
    bool fireAt(const GameObject& target, float seconds, const std::function<bool()>& until = {}) const;

private:
    Party& party_;
    TestGame& game_;
};

} // namespace tf
