#include "fighter/name_tag_fade.h"

#include "engine/game.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "fighter/sync_name.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {
namespace {

/// A tag's share of its full opacity that it gains or loses in a second.
constexpr float fadeSpeed = 8.0f;
/// Room kept around each tag, in pixels, so that two tags never touch.
constexpr float margin = 4.0f;

struct Placed {
    WorldText* text;
    Rect area;
    bool own;
};

Rect areaOf(const WorldText& text, const View& view) {
    const WorldText::Placement placed = text.place(view, text.object().drawnPose());
    return {placed.corner - margin, placed.corner + placed.extent + margin};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void NameTagFade::lateUpdate(float dt) {
    const View view = camera->view();
    std::vector<Placed> tags;
    scene().forEachRunning<SyncName>([&](SyncName& tag) {
        if (!tag.text || tag.text->text.empty()) return;
        const bool own = tag.parent && tag.parent->name() == objects::localPlayer;
        tags.push_back({&*tag.text, areaOf(*tag.text, view), own});
    });
    // Oldest first already; this device's own tag goes before all.
    std::ranges::stable_partition(tags, &Placed::own);

    std::vector<Rect> shown;
    for (const Placed& tag : tags) {
        const bool clear =
            std::ranges::none_of(shown, [&](const Rect& other) { return overlap(tag.area, other); });
        if (clear) shown.push_back(tag.area);
        float& opacity = tag.text->material.strength;
        opacity = std::clamp(opacity + (clear ? 1.0f : -1.0f) * fadeSpeed * dt, 0.0f, 1.0f);
    }
}

} // namespace tf
