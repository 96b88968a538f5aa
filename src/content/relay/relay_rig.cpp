/*
 * Fits the common fighter ragdoll out for relay players, in steps that hand one FighterRig along.
 * The ragdoll has to be built first, since the later functions add components to its parts, set
 * their tags, or pass references to them on to the JetFlames or WeaponMount that the caller
 * supplies. Nothing is kept here between calls.
 */
#include "content/relay/relay_rig.h"

#include "combat/weapon_mount.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/colouriser_ai.h"
#include "relay/jet_state.h"
#include "relay/relay_names.h"

namespace tf {
namespace {

SpriteRenderer& addEffect(GameObject& object, std::string_view picture, FighterLayer layer) {
    auto& effect = object.add<SpriteRenderer>(Sprite(picture));
    // The sprite starts with an invisible material, so an effect stays unseen until its material
    // is changed.
    effect.material = Material::invisible();
    effect.order = static_cast<int>(layer);
    return effect;
}

} // namespace

FighterRig buildBelow(GameObject& root, std::string_view torso, std::string_view skeleton) {
    // The older design's jetpack was fitted to the world's own pull.
    const FighterRig rig = buildRagdoll(root.addChild(torso), Physics::gravity);
    rig.skeleton->setName(skeleton);
    // The torso was added to `root` before this, so the skeleton comes after it among the
    // children.
    rig.skeleton->setParent(root);
    return rig;
}

FighterRig buildRelayRig(GameObject& root, std::string_view torso, int layer) {
    const FighterRig rig = buildBelow(root, torso, relayObjects::skeleton);
    rig.root->setTag("");
    for (const Ref<GameObject>& part : rig.parts()) part->setLayer(layer);
    rig.rightArm.end->setName("Rotation Gun Manager");
    rig.gun->setName("Weapon");
    // As a child of the gun the muzzle moves and turns with it, and so does the flash that
    // mountGun hangs below it.
    rig.muzzle->setParent(rig.gun);
    rig.weaponHand->setName("Recoil Adder");
    return rig;
}

void addIdentity(const FighterRig& rig) {
    for (const Ref<GameObject>& part : rig.parts()) part->add<ID>();
    rig.root->add<IDKeeper>();
    for (const Ref<GameObject>& part : rig.posedParts()) part->setTag(relayTags::floppy);
    // The arms are tagged after the posed parts, because a later tag replaces an earlier one on a
    // part that belongs to both sets.
    for (const auto& part : {rig.rightArm.upper, rig.rightArm.lower}) part->setTag(relayTags::arms);
    for (const auto& part : {rig.leftArm.upper, rig.leftArm.lower}) part->setTag(relayTags::grappleArms);
}

Parts paintedParts(const FighterRig& rig) {
    Parts parts;
    // Parts are found by their ColouriserAI, so the list is empty if this runs before those
    // components are added.
    for (const Ref<ColouriserAI>& part : rig.root->allBelow<ColouriserAI>())
        parts.emplace_back(part->object());
    return parts;
}

void addFlames(const FighterRig& rig, JetFlames& flames) {
    // One nozzle is mirrored for the other: the flames sit at x = -1.55 and x = 1.55, both at y =
    // -1.35.
    constexpr Vec2 nozzle{1.55f, -1.35f};
    const auto flameAt = [&](float x) -> Drawable& {
        return addEffect(rig.jetpack->addChild("Flame", {x, nozzle.y, 0.0f}), "effects/jet_flame",
                         FighterLayer::jetpack);
    };
    flames.jetFlashL = flameAt(-nozzle.x);
    flames.jetFlashR = flameAt(nozzle.x);
    auto& roar = rig.jetpack->add<AudioSource>();
    roar.clip = AudioClip("fighter/jet");
    roar.loop = true;
    flames.roar = roar;
}

void mountGun(const FighterRig& rig, WeaponMount& mount) {
    mount.WeaponHand = rig.gun;
    mount.bulletPositioner = rig.muzzle;
    mount.muzzleFlash = rig.muzzle->addChild("MuzzleFlash");
    mount.mass = rig.gun->get<RigidBody>();
    addEffect(*mount.muzzleFlash, "effects/muzzle_flash", FighterLayer::hand);
}

} // namespace tf
