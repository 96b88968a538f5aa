#pragma once

#include "content/ui/widgets.h"

namespace tf {

/// Puts the picture of that arena into the top of a card of that width.
Image& addArenaPicture(GameObject& card, int index, float cardWidth);

} // namespace tf
