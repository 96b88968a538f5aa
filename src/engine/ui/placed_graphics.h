#pragma once

#include "engine/ui/graphic.h"

#include <vector>

namespace tf {

/// A graphic as it appears on the screen right now.
struct PlacedGraphic {
    Ref<Graphic> graphic;
    UiFrame frame;
    Rect clip;
    Color tint;
    int sortOrder = 0;
    bool catchesPointer = false;
    /// False below a locked canvas group.
    bool interactable = true;
};

/// Lays out every canvas of the scene and lists what shows, back to front. Canvas groups for touch only show
/// once `touched`.
std::vector<PlacedGraphic> placeGraphics(const Scene& scene, Vec2 screenSize, bool touched);

/// The topmost one that stops a pointer at that place, or null.
const PlacedGraphic* graphicAt(const std::vector<PlacedGraphic>& placed, Vec2 position);

} // namespace tf
