/*
 * Gives pieces of a chunk the look of a biome. applyBiome stores the biome in each piece and then
 * calls color, which either tints existing ground parts by name or replaces the piece's decoration
 * with one of the biome's templates and tints that. Since color reads the stored biome without a
 * check, it must be set first.
 */
#include "world/color_terrain.h"

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "world/biome.h"

namespace tf {

void ColorTerrain::color() {
    const auto placeDetail = [this](Color tint) {
        // The tint goes to the template's first child, which must exist and carry a Drawable.
        redecorate(biome->detail.at(subtype)).child(0).get<Drawable>()->color = tint;
    };
    switch (type) {
    case Type::ground: return colorGround();
    case Type::detail: return placeDetail(biome->grassColor);
    case Type::tree: return colorTree();
    case Type::rock: return placeDetail(biome->rockColor);
    }
}

void ColorTerrain::colorGround() {
    for (const Ref<Drawable>& part : object().allBelow<Drawable>()) {
        const std::string& name = part->object().name();
        if (name == groundParts::grass) part->color = biome->grassColor;
        if (name == groundParts::earth) part->color = biome->baseColor;
        if (name == groundParts::stone) part->color = biome->rockColor;
    }
}

void ColorTerrain::colorTree() {
    const GameObject& tree = redecorate(biome->trees.at(subtype));
    if (skeletalTree) return;
    for (const Ref<Drawable>& part : tree.allBelow<Drawable>()) {
        // Only the direct parent's tag decides, so a part nested deeper in the crown gets the
        // trunk's colour.
        const bool inCrown = part->object().parent()->tag() == tags::treeTop;
        part->color = inCrown ? biome->grassColor : biome->trunkColor;
    }
}

GameObject& ColorTerrain::redecorate(const Template& decoration) {
    // Removes the earlier decoration, so that colouring a piece again doesn't stack a second one
    // on it.
    if (decoration_) decoration_->destroy();
    decoration_ = scene().instantiate(decoration, object());
    return *decoration_;
}

void applyBiome(const GameObject& root, const Biome& biome) {
    for (const Ref<ColorTerrain>& piece : root.allBelow<ColorTerrain>()) {
        piece->biome = &biome;
        piece->color();
    }
}

} // namespace tf
