/*
 * Registers the templates for weapon models, lying weapons and the ghost, loads the item
 * catalogue, and puts the weapon supply into a scene. Models come from the picture files
 * themselves, one template for each. A model holds a picture and a box, while a weapon in the
 * world gets its body from addLyingBody and learns its item through WeaponIndexHolder, which
 * builds the model. installCombat has to finish before models are built, as they consult the
 * catalogue.
 */
#include "content/combat/weapons.h"

#include "combat/ghost_movement.h"
#include "combat/lifetimes.h"
#include "combat/localise_transform.h"
#include "combat/spawn_weapons.h"
#include "combat/weapon_catalogue.h"
#include "combat/world_weapon.h"
#include "content/combat/ammunition.h"
#include "content/combat/effects.h"
#include "content/fighter/camera_rig.h"
#include "content/fighter/fighter_rig.h"
#include "engine/game.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/definition.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {
namespace {

/// Whether some healing item is shown with this picture.
bool heals(Game& game, const Sprite& sprite) {
    // Read while a model is being built, not when it is registered: addModels runs before the
    // catalogue is provided.
    return std::ranges::any_of(game.shared().get<WeaponCatalogue>().entries(), [&](const WeaponList& entry) {
        return entry.WeaponItem.heal && entry.WeaponItem.itemModel.id() == sprite.name();
    });
}

/// A model is its picture, and a box of the same size that is solid only while the weapon lies in the world.
void buildModel(GameObject& root, const Sprite& sprite) {
    constexpr float thickness = 1.5f;
    // The box covers the middle of the picture: one 10 world units long and 4 high gets a box of 8
    // by 3.2, still centred on it.
    constexpr float solidShare = 0.8f;
    root.add<SpriteRenderer>(sprite).order = static_cast<int>(FighterLayer::gun);

    const Rect bounds = root.game().art().bounds(sprite);
    const Vec2 size = bounds.size() / Sprite::unitsPerWorldUnit * solidShare;
    // Bots leave alone what is called "Heal".
    GameObject& solid = root.addChild(heals(root.game(), sprite) ? "Heal" : "Solid",
                                      flat(bounds.centre() / Sprite::unitsPerWorldUnit));
    solid.setActive(false);
    solid.add<Collider>(BoxShape{Vec3(size, thickness)});
    root.addChild("Magazine");
}

/// Every picture in the folder is a model, under the picture's name.
void addModels(Game& game) {
    // Subfolders aren't entered, the order of the files is unspecified, and a missing folder
    // throws.
    for (const auto& file : std::filesystem::directory_iterator(game.assetFolder() + "/art/weapons")) {
        // The extension is dropped, so two files that differ only in that would claim the same
        // template name.
        const std::string name = file.path().stem();
        const Sprite sprite("weapons/" + name);
        game.templates().add({name, [sprite](GameObject& root) { buildModel(root, sprite); }, sprite.name()});
    }
}

void buildGhost(GameObject& root) {
    constexpr float drag = 3.0f, radius = 2.2f, opacity = 0.8f;
    root.setLayer(layers::ghost);
    RigidBody& body = root.add<RigidBody>();
    // With gravity off, drag is what brings the ghost to rest once nothing pushes it.
    body.drag = drag;
    body.gravityScale = 0.0f;
    body.turnsAbout = {};
    body.sweptRadius = radius;
    root.add<Collider>(SphereShape{radius}).friction = 0.0f;
    root.add<SpriteRenderer>(Sprite("fighter/ghost")).material = {.keepAccents = true, .strength = opacity};

    root.add<NetworkIdentity>();
    root.add<NetworkTransform>();
    GhostMovement& movement = root.add<GhostMovement>();
    movement.rb = body;
    movement.cameraGO = matchCameraTemplate();
}

} // namespace

void addLyingBody(GameObject& root) {
    // Its weight lies between the two lifts of FloatWeapon, and its turn takes about four seconds.
    constexpr float mass = 0.4f, drag = 1.2f, inertia = 2.0f, angularDrag = 3.0f;
    constexpr float sweptRadius = 0.8f;
    constexpr float bobbing = 1.5f;
    root.setTag(tags::worldWeapon);
    root.setLayer(layers::worldWeapon);

    RigidBody& body = root.add<RigidBody>(mass);
    body.drag = drag;
    body.inertia = inertia;
    body.angularDrag = angularDrag;
    // The sideways axis is left out, so the weapon can spin and swing round but not pitch.
    body.turnsAbout = axis::up + axis::forward;
    body.sweptRadius = sweptRadius;
    root.add<FloatWeapon>().rb = body;
    root.add<KillBottom>();
    addDamageDealer(root);
    effects::addShimmer(root);

    root.add<NetworkIdentity>();
    root.add<BulletsLeft>();
    root.add<NetworkTransform>().tolerance = bobbing;
}

Template worldWeaponTemplate() {
    return {"WeaponItem", [](GameObject& root) {
                addLyingBody(root);
                root.add<WeaponIndexHolder>();
            }};
}

Template ghostTemplate() {
    return {"Ghost", buildGhost};
}

void installCombat(Game& game) {
    addModels(game);
    addAmmunition(game.templates());
    game.templates().add(worldWeaponTemplate());
    game.templates().add(ghostTemplate());
    // The catalogue is given the templates, so the models and ammunition that items name are
    // registered before it loads.
    game.shared().provide<WeaponCatalogue>(Definition::loadFolder(game.assetFolder() + "/Items"),
                                           game.templates());
}

void addItems(Scene& scene) {
    GameObject& items = scene.create(objects::items);
    items.add<NetworkIdentity>();
    items.add<LocaliseTransform>();
    SpawnWeapons& supply = items.add<SpawnWeapons>();
    supply.WeaponItemPrefab = worldWeaponTemplate();
    supply.ItemsParent = items;
}

} // namespace tf
