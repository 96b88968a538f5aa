/*
 * Walks down from the outermost canvases, handing a copy of the state (frame, clip, tint and
 * flags) from an object to its children, and records an entry for each enabled graphic in view.
 * Layouts are arranged on the way, before the children's frames are worked out. The entries are
 * then sorted by canvas order, and graphicAt() searches them from the back, so what is drawn last
 * is hit first.
 */
#include "engine/ui/placed_graphics.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

#include <algorithm>

namespace tf {
namespace {

// Areas that lie apart give a max below the min, and so a negative size, which inView() rejects.
Rect overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool inView(const PlacedGraphic& placed) {
    const Vec2 size = overlap(placed.frame.area, placed.clip).size();
    return size.x >= 0 && size.y >= 0;
}

/// Walks down a canvas. What an object hands to its children has the form of a graphic's own entry.
class Walk final {
public:
    Walk(Vec2 screenSize, bool touched, std::vector<PlacedGraphic>& placed)
        : screen_{{0, 0}, screenSize}, touched_(touched), placed_(placed) {}

    void from(const Canvas& canvas) {
        visit(canvas.object(), {.frame = Canvas::screenFrame(screen_.max),
                                .clip = screen_,
                                .tint = colors::white,
                                .catchesPointer = true});
    }

private:
    // The state is a copy, so what an object changes in it reaches its descendants but not its
    // siblings.
    void visit(const GameObject& object, PlacedGraphic state) {
        if (!object.activeSelf() || !enter(object, state)) return;
        list(object, state);
        // Has to come before the children are visited, since it sets the offsets and sizes that
        // their frames are made from.
        if (const auto layout = object.get<Layout>()) layout->arrange(state.frame.size().x);
        // Comes after list(), so the narrower clip holds for the children and not for the view's
        // own graphic.
        if (object.get<ScrollView>()) state.clip = overlap(state.clip, state.frame.area);
        for (const GameObject* child : object.children()) visit(*child, state);
    }

    /// False if nothing at or below the object shows.
    bool enter(const GameObject& object, PlacedGraphic& state) const {
        if (const auto group = object.get<CanvasGroup>()) {
            if (group->alpha <= 0 || (group->touchOnly && !touched_)) return false;
            state.tint.a *= group->alpha;
            state.interactable &= group->interactable;
            state.catchesPointer &= group->catchesPointer;
        }
        if (const auto canvas = object.get<Canvas>()) {
            if (!canvas->enabled()) return false;
            state.sortOrder = canvas->sortOrder;
            // A nested canvas starts again from the whole screen, so a scroll view above it does
            // not clip it.
            state.clip = screen_;
        }
        if (const auto rect = object.get<RectTransform>()) state.frame = rect->frameWithin(state.frame);
        if (const auto control = object.get<Selectable>()) state.tint = state.tint * control->shade();
        return !state.frame.collapsed();
    }

    void list(const GameObject& object, PlacedGraphic entry) {
        entry.graphic = object.get<Graphic>();
        if (!entry.graphic || !entry.graphic->enabled() || !inView(entry)) return;
        // Goes into this entry alone: unlike a control's shade or a group's alpha, a graphic's
        // colour does not reach its children.
        entry.tint = entry.tint * entry.graphic->color;
        entry.catchesPointer &= entry.graphic->catchesPointer;
        placed_.push_back(entry);
    }

    Rect screen_;
    bool touched_;
    std::vector<PlacedGraphic>& placed_;
};

// A nested canvas is reached by the walk from the one above it, and starting there again would
// list its graphics twice.
bool isOutermost(const Canvas& canvas) {
    const auto parent = canvas.object().parent();
    return !parent || !parent->nearest<Canvas>();
}

} // namespace

std::vector<PlacedGraphic> placeGraphics(const Scene& scene, Vec2 screenSize, bool touched) {
    std::vector<PlacedGraphic> placed;
    Walk walk(screenSize, touched, placed);
    scene.forEachRunning<Canvas>([&walk](const Canvas& canvas) {
        if (isOutermost(canvas)) walk.from(canvas);
    });
    // Has to be stable: entries of equal order stay as walked, with parents behind their children.
    std::ranges::stable_sort(placed, {}, &PlacedGraphic::sortOrder);
    return placed;
}

const PlacedGraphic* graphicAt(const std::vector<PlacedGraphic>& placed, Vec2 position) {
    const auto hit = std::find_if(placed.rbegin(), placed.rend(), [position](const PlacedGraphic& entry) {
        return entry.catchesPointer && overlap(entry.frame.area, entry.clip).contains(position);
    });
    return hit == placed.rend() ? nullptr : &*hit;
}

} // namespace tf
