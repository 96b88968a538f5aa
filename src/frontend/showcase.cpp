/*
 * Places the menu's fighter beside the page that is open. Each frame the boxes are searched for an
 * open page, and the edge found decides whether the fighter poses and how far the camera rig
 * shifts; without an edge, the home menu's box sets the shift instead.
 */
#include "frontend/showcase.h"

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "fighter/cam_follow_ai.h"
#include "fighter/loading_control.h"
#include "frontend/panels.h"

namespace tf {

void Showcase::update(float) {
    const auto control = scene().first<LoadingControl>();
    const auto rig = scene().first<CamFollowAI>();
    if (!control || !rig) return;

    const std::optional<float> edge = openPagesRightEdge();
    control->posing = edge.has_value();
    // The middle of what the page leaves free lies half the page's reach from the middle of the screen.
    const Camera& camera = *rig->object().get<Camera>();
    // Subtracting two converted points leaves a pure distance, whatever the camera's position. On
    // a screen 1920 wide with a page reaching to 800, the free middle is 1360, which is 400 from
    // the centre, or 800 / 2.
    rig->aside = camera.screenToWorld({0, 0}).x -
                 camera.screenToWorld({edge.value_or(home->frame().area.max.x) / 2, 0}).x;
}

std::optional<float> Showcase::openPagesRightEdge() const {
    const float screenWidth = game().ui().screenSize().x;
    for (const Ref<RectTransform>& box : boxes) {
        if (!box->object().nearest<Panel>()->isOpen()) continue;
        const UiFrame frame = box->frame();
        // The scale turns canvas units into pixels: a room of 300 at scale 2 needs 600 pixels.
        if (screenWidth - frame.area.max.x < room * frame.scale.x) return std::nullopt;
        return frame.area.max.x;
    }
    return std::nullopt;
}

} // namespace tf
