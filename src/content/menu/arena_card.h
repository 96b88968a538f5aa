#pragma once

#include "content/ui/widgets.h"

namespace tf {

/// Puts the picture of that arena, that wide, into the top of a card, `top` below its edge.
Image& addArenaPicture(GameObject& card, int index, float width, float top);

} // namespace tf
