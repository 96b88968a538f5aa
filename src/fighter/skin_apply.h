#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tf {

class Game;
class SpriteRenderer;

/// Dresses a body in a skin.
class SkinApply final : public Component {
public:
    static constexpr int defaultSkin = 8;

    /// For each picture of a skin, in a skin's order, the parts that show it.
    std::vector<std::vector<Ref<SpriteRenderer>>> spriteRenderers;
    std::vector<Sprite> sprites;

    /// Puts `sprites` on.
    void UpdateSkin() { wear(sprites); }
    /// Puts a skin of the shop on. An unknown id changes nothing.
    void UpdateSkin(int id);

    /// Whether the id names a skin of the shop.
    static bool known(const Component& asker, int id);

private:
    void wear(const std::vector<Sprite>& skin);
};

/// The skin that the player chose, or the default one where the store names no skin of the shop.
int chosenSkin(Game& game);

/// A player's looks as an honest peer sends them: an opaque colour, since a clear one would hide the body,
/// and a skin of the shop.
bool honestLooks(const Component& asker, Color color, int skin);

} // namespace tf
