#include "content/menu/arena_card.h"

namespace tf {

Image& addArenaPicture(GameObject& card, int index, float width, float top) {
    constexpr Vec2 shape{1, 0.6f};
    return addPicture(card, "Picture", at(anchor::top, {0, -top}, shape * width),
                      Sprite("arenas/" + std::to_string(index + 1)));
}

} // namespace tf
