#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace tf {

struct Biome;
class Template;

/// The names by which the parts of a ground piece ask for a biome's colours. Other parts keep their own.
namespace groundParts {
inline constexpr std::string_view grass = "Top";
inline constexpr std::string_view earth = "Base";
inline constexpr std::string_view stone = "Masonry";
} // namespace groundParts

/// A piece of a chunk that takes its colours, or its whole shape, from the biome.
class ColorTerrain final : public Component {
public:
    enum class Type { ground, detail, tree, rock };

    const Biome* biome = nullptr;
    Type type = Type::ground;
    /// Which of the biome's details or trees.
    int subtype = 0;
    /// The tree keeps its own colours.
    bool skeletalTree = false;

    void color();

private:
    void colorGround();
    void colorTree();
    GameObject& redecorate(const Template& decoration);

    Ref<GameObject> decoration_;
};

/// Colours every active piece at or below an object.
void applyBiome(const GameObject& root, const Biome& biome);

} // namespace tf
