#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace tf {

class GameObject;
class RectTransform;

struct Motion {
    /// The animator's resting states.
    std::string_view shown;
    std::string_view hidden;
    /// Where the sliding part comes from and goes to, in canvas units from its place.
    Vec2 away{};
};

/// Makes `root` a closed panel that fades in and out while `sliding`, itself or a part of it, slides.
void addPanelMotion(GameObject& root, RectTransform& sliding, const Motion& motion);
/// The same entrance, played whenever `root` is activated.
void addPopIn(GameObject& root, RectTransform& sliding, Vec2 away);

} // namespace tf
