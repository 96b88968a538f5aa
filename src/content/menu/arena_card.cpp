#include "content/menu/arena_card.h"

namespace tf {

Image& addArenaPicture(GameObject& card, int index, float cardWidth) {
    constexpr float rim = 10;
    constexpr Vec2 shape{1, 0.6f};
    return addPicture(card, "Picture", at(anchor::top, {0, -rim}, shape * (cardWidth - 2 * rim)),
                      Sprite("arenas/" + std::to_string(index + 1)));
}

} // namespace tf
