/*
 * Lets a test play one fighter through real input and look at that fighter as any peer has it.
 * Keys and the mouse button go to the combatant's own game, after which the whole party is stepped
 * so that the effect can travel to the host and back. The inventory and health accessors go
 * through copyOn(), so the same body can be read on each peer. standAt() is the exception: it
 * moves every copy directly, without any input.
 */
#include "support/combatant.h"

#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "content/combat/weapons.h"
#include "engine/net/network.h"
#include "fighter/ai_setup.h"
#include "fighter/key_receivers.h"
#include "fighter/sync_pos.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {
namespace {

/// To the server and back, with some to spare.
constexpr int roundTripFrames = 5;

} // namespace

// Returns the entry's own WeaponIndex, not its position in the list. An unknown picture throws, so
// a misspelt name stops the test at once.
int itemId(TestGame& game, std::string_view picture) {
    for (const WeaponList& entry : game.shared<WeaponCatalogue>().entries())
        if (entry.WeaponItem.icon.name() == "weapons/" + std::string(picture)) return entry.WeaponIndex;
    throw std::invalid_argument("no item looks like " + std::string(picture));
}

GameObject& layWeapon(Party& party, int id, Vec3 position) {
    TestGame& host = party.host();
    GameObject& weapon =
        createWorldWeapon(worldWeaponTemplate(), *host.scene().find(objects::items), position, id,
                          host.shared<WeaponCatalogue>().item(id).magazineSize);
    // The weapon is built completely in the host's scene before it is spawned for the others.
    host.game().network().spawn(weapon);
    return weapon;
}

std::vector<int> lyingWeapons(TestGame& game) {
    std::vector<int> ids;
    for (const auto& weapon : game.scene().all<WeaponIndexHolder>()) ids.push_back(weapon->WeaponIndex);
    std::ranges::sort(ids);
    return ids;
}

void keepMatchGoing(Party& party) {
    for (TestGame& peer : party.games()) localFighter(peer).get<AISetup>()->setEnabled(false);
}

RefrenceKeeperAI& Combatant::inventoryOn(TestGame& peer) const {
    return *copyOn(peer, body())->get<RefrenceKeeperAI>();
}

HealthAI& Combatant::healthOn(TestGame& peer) const {
    return *copyOn(peer, body())->get<HealthAI>();
}

ShootAI& Combatant::gun() const {
    return *KeyReceivers::of(body()).shoot;
}

void Combatant::standAt(float x) const {
    // Only x changes; the height is kept, so the body should already be standing on level ground.
    const Vec3 place{x, body().position().y, 0};
    // Until the new place has been relayed, the copies would be hurled back to the old one; and a report from
    // so far from the old one would be taken for a lie.
    constexpr float relayTime = 0.3f;
    for (TestGame& peer : party_.games()) {
        GameObject& copy = *copyOn(peer, body());
        copy.setPosition(place);
        // The fighter's own copy is the source of the reports and needs no pause; only the copies
        // on the other peers are pulled towards them.
        if (&peer == &game_) continue;
        const Ref<SyncPos> pull = copy.get<SyncPos>();
        pull->movedTo(place);
        pull->setEnabled(false);
        pull->after(relayTime, [pull] { pull->setEnabled(true); });
    }
}

void Combatant::pickUp(int id) const {
    // Negative, so the weapon lies to the left: a fighter at x = 20 finds it at 12.
    constexpr float beside = -8;
    layWeapon(party_, id, body().position() + axis::right * beside);
    press(Key::F);
}

void Combatant::press(Key key) const {
    game_.tap(key);
    party_.step(roundTripFrames);
}

void Combatant::holdFire(bool held) const {
    party_.step();
    // The current pointer position is passed along, so that pressing the button does not shift the
    // aim.
    game_.game().input().feedButton(MouseButton::left, held, game_.game().input().pointerPosition());
}

bool Combatant::fireAt(const GameObject& target, float seconds, const std::function<bool()>& until) const {
    constexpr float takingAim = 0.5f;
    const Ref<GameObject> seen = copyOn(game_, target);
    // Does two jobs at each check: it moves the pointer after the target, then answers whether to
    // stop. Without a condition it answers false, so both runs last their full time and fireAt()
    // returns false.
    const auto follow = [&] {
        pointAt(game_, seen->position());
        return until && until();
    };
    // Half a second of aiming without fire lets the weapon come round first. A condition that is
    // already true ends it early, but the trigger is still pulled afterwards.
    party_.runUntil(follow, takingAim);
    holdFire(true);
    const bool done = party_.runUntil(follow, seconds);
    holdFire(false);
    party_.step(roundTripFrames);
    return done;
}

} // namespace tf
