/*
 * Finds an arena's picture by index; the pictures count from 1, so index 0 gives "arenas/1".
 */
#include "content/menu/arena_card.h"

namespace tf {

Sprite arenaPicture(int index) {
    return Sprite("arenas/" + std::to_string(index + 1));
}

Image& addArenaPicture(GameObject& card, int index, float width, float top) {
    // A width of 150 gives a height of 90.
    constexpr Vec2 shape{1, 0.6f};
    return addPicture(card, "Picture", at(anchor::top, {0, -top}, shape * width), arenaPicture(index));
}

} // namespace tf
