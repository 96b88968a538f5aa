#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tf {

class Painter;
struct View;

/// Something that shows in the world for as long as it is running. Things with a greater z lie further back.
class Drawable : public Component {
public:
    Color color = colors::white;
    Material material;
    /// Among things at the same z, a higher order lies in front, and then the younger.
    int order = 0;

    /// `pose` is the object's drawn pose.
    virtual void draw(Painter& painter, const View& view, const Pose& pose) const = 0;
};

} // namespace tf
