/*
 * Keeps a running top edge: a child is put there, and the edge moves down by its height and the
 * spacing.
 */
#include "engine/ui/list_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tf {

float ListLayout::place(std::span<RectTransform* const> children, float width) {
    float top = 0;
    for (RectTransform* child : children) {
        const auto text = child->object().get<Text>();
        const float height = text && text->wrap ? text->preferredHeight(width) : child->size.y;
        put(*child, {0, top}, {width, height});
        top += height + spacing;
    }
    // Takes back the spacing after the last child: heights 30 and 40 with spacing 10 reach 90, and
    // 80 is returned.
    return top - spacing;
}

} // namespace tf
