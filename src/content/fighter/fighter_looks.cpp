/*
 * Dresses a finished ragdoll: one renderer for each body part, a halo, and silhouettes drawn over
 * or under the body for hits and for the player's own fighter. addLooks comes first, because it
 * fills the SkinApply lists from which the silhouettes take their shapes. The hit flash and the
 * own mark also look up the fighter's health, so they belong after the step that adds it.
 */
#include "content/fighter/fighter_looks.h"

#include "combat/health_ai.h"
#include "combat/hit_flash.h"
#include "engine/net/network_identity.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "fighter/colouriser_ai.h"
#include "fighter/heap_mark.h"
#include "fighter/own_fighter_mark.h"
#include "fighter/skin_apply.h"
#include "fighter/spawn_rocket_ai.h"
#include "fighter/sync_name.h"

namespace tf {
namespace {

/// A soft light behind the fighter, which sets it off from trees of its own colour.
void addHalo(GameObject& root) {
    GameObject& halo = root.addChild("Halo", {0.0f, -1.2f, 0.5f});
    halo.setLocalScale({13.0f, 18.0f, 1.0f});
    halo.add<SpriteRenderer>(Sprite("effects/glow")).material.tint = colors::white.withAlpha(0.55f);
}

/// The body's pictures, as its skin lists them.
std::vector<Ref<SpriteRenderer>> bodyPictures(const FighterRig& rig) {
    // Flattens the list of lists into one. It is a snapshot, so a renderer that joins the wardrobe
    // later does not appear in a silhouette built earlier.
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const auto& part : rig.root->get<SkinApply>()->spriteRenderers)
        pictures.insert(pictures.end(), part.begin(), part.end());
    return pictures;
}

// Puts one more child on the root that redraws all the body's pictures in a single colour. The
// caller picks the order, which decides whether it covers the body or shows only around its edges.
SilhouetteRenderer& addSilhouette(const FighterRig& rig, std::string name, int order, Color color) {
    auto& silhouette = rig.root->addChild(std::move(name)).add<SilhouetteRenderer>();
    silhouette.shapes = bodyPictures(rig);
    silhouette.order = order;
    silhouette.color = color;
    return silhouette;
}

} // namespace

void addHitFlash(const FighterRig& rig) {
    // Hot, so that it shows on white limbs and on a body of any colour.
    constexpr Color flashColor = Color::hex(0xff3b30);
    // The hand is the topmost layer, 10, so the flash is drawn at 11 and covers the whole body.
    constexpr int overBody = static_cast<int>(FighterLayer::hand) + 1;
    auto& hits = rig.root->add<HitFlash>();
    hits.health = rig.root->get<HealthAI>();
    hits.arrival = rig.root->get<SpawnRocketAI>();
    hits.flash = addSilhouette(rig, "Flash", overBody, flashColor);
}

void addOwnMark(const FighterRig& rig) {
    constexpr Color outlineColor = colors::white;
    constexpr float outlineWidth = 0.3f;
    // The jetpack is the lowest layer, 0, so the outline lies at -1, behind every part. Only the
    // rim that the spread adds beyond the body can be seen.
    constexpr int underBody = static_cast<int>(FighterLayer::jetpack) - 1;
    auto& mark = rig.root->add<OwnFighterMark>();
    mark.health = rig.root->get<HealthAI>();
    mark.outline = addSilhouette(rig, "Outline", underBody, outlineColor);
    mark.outline->spread = outlineWidth;

    constexpr float markerScale = 2.2f;
    constexpr int overEveryFighter = 100;
    auto& heap = rig.root->add<HeapMark>();
    heap.health = mark.health;
    heap.markerSprite = Sprite("effects/heap_marker");
    heap.markerScale = markerScale;
    heap.markerOrder = overEveryFighter;
}

void addLooks(const FighterRig& rig, std::string_view skin) {
    auto& wardrobe = rig.root->add<SkinApply>();
    // Adds one picture and the parts that wear it. Each call appends one entry to both wardrobe
    // lists, so sprite number i belongs to renderer group i; an entry added to just one of them
    // would shift all the later pairs.
    const auto show = [&](std::string_view picture, FighterLayer layer, std::vector<Ref<GameObject>> parts) {
        const Sprite& sprite =
            wardrobe.sprites.emplace_back("skins/" + std::string(skin) + "/" + std::string(picture));
        auto& renderers = wardrobe.spriteRenderers.emplace_back();
        for (const Ref<GameObject>& part : parts) {
            auto& renderer = part->add<SpriteRenderer>(sprite);
            renderer.material.keepAccents = true;
            renderer.order = static_cast<int>(layer);
            renderers.emplace_back(renderer);
            part->add<ColouriserAI>().local = rig.root;
        }
    };
    // In the order of a skin's pictures.
    show("head", FighterLayer::head, {rig.head});
    // The torso is the root of the ragdoll, so its picture sits on the root object itself.
    show("torso", FighterLayer::torso, {rig.root});
    show("hips", FighterLayer::hips, {rig.lowerBody});
    show("upper_arm", FighterLayer::upperArm, {rig.leftArm.upper, rig.rightArm.upper});
    show("lower_arm", FighterLayer::lowerArm, {rig.leftArm.lower, rig.rightArm.lower});
    // Layer 9, between the lower arm's 8 and the hand's 10, is the gun's and stays empty here,
    // which lets the fingers cover the grip.
    show("hand", FighterLayer::hand, {rig.leftArm.end, rig.rightArm.end});
    show("upper_leg", FighterLayer::upperLeg, {rig.leftLeg.upper, rig.rightLeg.upper});
    show("lower_leg", FighterLayer::lowerLeg, {rig.leftLeg.lower, rig.rightLeg.lower});
    show("foot", FighterLayer::foot, {rig.leftLeg.end, rig.rightLeg.end});
    show("jetpack", FighterLayer::jetpack, {rig.jetpack});
    // The halo gets no entry in the wardrobe, so bodyPictures leaves it out and its glow does not
    // swell the flash or the outline.
    addHalo(*rig.root);
}

Template nameTagTemplate() {
    return {"Nametag", [](GameObject& tag) {
                // Just clear of the tallest hat, and in front of the scenery.
                constexpr Vec3 textOffset{0.0f, -2.6f, -20.0f};
                tag.add<NetworkIdentity>();
                tag.add<SyncName>().text = tag.addChild("Text", textOffset).add<WorldText>();
            }};
}

} // namespace tf
