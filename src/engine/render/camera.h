#pragma once

#include "engine/core/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace tf {

/// Looks along z without perspective. It sees every depth, and ignores its object's rotation.
class Camera final : public Component {
public:
    /// Half the height of what it shows, in world units.
    float orthographicSize = 5;
    Color background = colors::black;
    /// Moves the picture by this much in the world, without moving the camera's object: for a shake.
    Vec2 shake{0, 0};

    /// The one whose picture is shown: the youngest that is running.
    static Ref<Camera> main(const Scene& scene);

    View view() const;
    /// The point at z = 0 under a pixel of the frame.
    Vec3 screenToWorld(Vec2 pixel) const { return flat(view().toWorld(pixel)); }
    Vec2 worldToScreen(Vec3 point) const { return view().toScreen(point); }
};

} // namespace tf
