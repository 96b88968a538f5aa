#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <span>

namespace tf {

class RectTransform;

/// Places the active children of its object, from the top down, whenever they are about to be used.
class Layout : public Component {
public:
    float spacing = 0;

    void arrange(float width);
    /// Of what was last arranged.
    float height() const { return height_; }

protected:
    /// `corner` is the cell's top left, measured right and down from the object's.
    static void put(RectTransform& child, Vec2 corner, Vec2 size);

private:
    /// Returns the height that they take.
    virtual float place(std::span<RectTransform* const> children, float width) = 0;

    float height_ = 0;
};

} // namespace tf
