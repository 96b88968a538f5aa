/*
 * Collects the active children that have a rectangle, leaves placing them to the subclass, and
 * keeps the height that they took.
 */
#include "engine/ui/layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace tf {

void Layout::arrange(float width) {
    std::vector<RectTransform*> children;
    for (GameObject* child : object().children())
        if (const auto rect = child->get<RectTransform>(); rect && child->activeSelf())
            children.push_back(rect.get());
    height_ = children.empty() ? 0 : place(children, std::round(width));
}

void Layout::put(RectTransform& child, Vec2 corner, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.pivot = {0.5f, 0.5f};
    child.size = size;
    // Cells are measured down but offsets go up, hence the flip: corner {0, 20} and size {100, 30}
    // give offset {50, -35}.
    child.setOffset((corner + size / 2.0f) * Vec2(1, -1));
}

} // namespace tf
