/*
 * Builds the weapons that lie in the world and keeps them afloat. createWorldWeapon makes the
 * object and gives it its index and rounds. The holder's routine waits until the index is valid
 * and the scene has its LocaliseTransform, then asks for the model, and in supply drop sets the
 * time after which the weapon vanishes. FloatWeapon lifts the body by its height above the ground
 * and turns it.
 */
#include "combat/world_weapon.h"

#include "combat/localise_transform.h"
#include "combat/weapon_catalogue.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "match/player_management.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void LyingWeapon::buildModel(int index) {
    // Has to exist by now; live() waits for it before it calls GetModel.
    const LocaliseTransform& items = *scene().first<LocaliseTransform>();
    object().setParent(items.object());

    WeaponModel = scene().instantiate(shared<WeaponCatalogue>().item(index).itemModel, object());
    items.setTransformItem(*WeaponModel, index);
    WeaponModel->setLayer(layers::worldWeapon);
    // A model's solid parts are off until now, so that they are in nobody's way while it is held.
    for (GameObject* part : WeaponModel->children()) {
        part->setLayer(layers::worldWeapon);
        part->setActive(true);
    }
    for (const Ref<SpriteRenderer>& picture : WeaponModel->allBelow<SpriteRenderer>())
        picture->material = WeaponMat;
}

bool WeaponIndexHolder::available() const {
    // A doomed object stays unavailable, so live() keeps waiting and builds no model for it.
    return !object().doomed() && shared<WeaponCatalogue>().contains(WeaponIndex);
}

Routine WeaponIndexHolder::live() {
    while (!available() || !scene().first<LocaliseTransform>()) co_await nextFrame();
    GetModel();
    while (!PlayerManagement::matchSettingsKnown(scene())) co_await nextFrame();
    if (shared<SyncData>().gameMode == modes::supplyDrop) object().destroy(supplySeconds);
}

void FloatWeapon::physicsStep(float dt) {
    constexpr float spinTorque = 200.0f;
    rb->addForce(axis::up * lift() * dt);
    rb->addTorque(axis::up * spinTorque * dt);
}

/// Two bands, so that the weapon settles between them instead of bouncing.
float FloatWeapon::lift() const {
    constexpr float nearBand = 5.0f, fullLift = 800.0f;
    constexpr float farBand = 6.0f, halfLift = 400.0f;
    // At a height of 4 the lift is 800, at 5.5 it is 400, and beyond 6 the ray finds nothing and
    // the lift is 0.
    const auto ground = physics().raycast(object().position(), axis::down, farBand, layers::groundMask);
    if (!ground) return 0.0f;
    return ground->distance <= nearBand ? fullLift : halfLift;
}

GameObject& createWorldWeapon(const Template& source, GameObject& parent, Vec3 position, int index,
                              int bullets) {
    GameObject& weapon = parent.scene().instantiate(source, position);
    weapon.setParent(parent);
    // The source must carry both components. They are filled in here, before the callers spawn the
    // weapon on the network.
    weapon.get<LyingWeapon>()->become(index);
    weapon.get<BulletsLeft>()->bullets = bullets;
    return weapon;
}

} // namespace tf
