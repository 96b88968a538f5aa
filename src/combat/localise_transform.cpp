/*
 * Looks up an item's pose in the catalogue and sets it as the model's local pose, with separate
 * values for lying in the world and for either facing in the hand.
 */
#include "combat/localise_transform.h"

#include "combat/weapon_catalogue.h"
#include "engine/scene/game_object.h"

namespace tf {

void LocaliseTransform::setTransformItem(GameObject& item, int WeaponIndex) const {
    const Item& poses = shared<WeaponCatalogue>().item(WeaponIndex);
    item.setLocalPose({poses.spawnPosition, fromEuler(poses.spawnRotation), poses.spawnScale});
}

void LocaliseTransform::setTransformHandheld(GameObject& Weapon, int WeaponIndex) const {
    const Item& poses = shared<WeaponCatalogue>().item(WeaponIndex);
    Weapon.setLocalPose({poses.position, fromEuler(poses.rotation), poses.scale});
}

void LocaliseTransform::setTransformHandheldF(GameObject& Weapon, int WeaponIndex) const {
    constexpr float halfTurn = 180.0f;
    const Item& poses = shared<WeaponCatalogue>().item(WeaponIndex);
    Quat rotation = Weapon.localRotation();
    // The axis counts from 1 but the vector from 0, so 3 turns angles[2]: a z angle of 30 degrees
    // becomes 210. With a value outside 1 to 3 the model keeps the rotation it has.
    if (poses.axisToFlip >= 1 && poses.axisToFlip <= Vec3::length()) {
        Vec3 angles = poses.rotation + poses.rotationFlipped;
        angles[poses.axisToFlip - 1] += halfTurn;
        rotation = fromEuler(angles);
    }
    Weapon.setLocalPose({poses.positionFlipped, rotation, poses.scale});
}

} // namespace tf
