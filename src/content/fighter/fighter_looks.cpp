#include "content/fighter/fighter_looks.h"

#include "engine/net/network_identity.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "fighter/colouriser_ai.h"
#include "fighter/skin_apply.h"
#include "fighter/sync_name.h"

namespace tf {
namespace {

/// A soft light behind the fighter, which sets it off from trees of its own colour.
void addHalo(GameObject& root) {
    GameObject& halo = root.addChild("Halo", {0.0f, -1.2f, 0.5f});
    halo.setLocalScale({13.0f, 18.0f, 1.0f});
    halo.add<SpriteRenderer>(Sprite("effects/glow")).material.tint = colors::white.withAlpha(0.55f);
}

} // namespace

void addLooks(const FighterRig& rig, std::string_view skin) {
    auto& wardrobe = rig.root->add<SkinApply>();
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
    show("torso", FighterLayer::torso, {rig.root});
    show("hips", FighterLayer::hips, {rig.lowerBody});
    show("upper_arm", FighterLayer::upperArm, {rig.leftArm.upper, rig.rightArm.upper});
    show("lower_arm", FighterLayer::lowerArm, {rig.leftArm.lower, rig.rightArm.lower});
    show("hand", FighterLayer::hand, {rig.leftArm.end, rig.rightArm.end});
    show("upper_leg", FighterLayer::upperLeg, {rig.leftLeg.upper, rig.rightLeg.upper});
    show("lower_leg", FighterLayer::lowerLeg, {rig.leftLeg.lower, rig.rightLeg.lower});
    show("foot", FighterLayer::foot, {rig.leftLeg.end, rig.rightLeg.end});
    show("jetpack", FighterLayer::jetpack, {rig.jetpack});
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
