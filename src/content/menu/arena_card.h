#pragma once

#include "content/ui/widgets.h"

namespace tf {

/// The picture of the arena with that index among the campaign's levels.
Sprite arenaPicture(int index);

/// Puts the picture of that arena, that wide, into the top of a card, `top` below its edge.
Image& addArenaPicture(GameObject& card, int index, float width, float top);

} // namespace tf
