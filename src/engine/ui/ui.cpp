#include "engine/ui/ui.h"

#include "engine/game.h"
#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <array>

namespace tf {
namespace {

/// In canvas units.
constexpr float scrollPerNotch = 110;
/// So that the row at the edge stays in view after a page.
constexpr float pageOverlap = 0.9f;

/// How far a key scrolls towards the end: in notches of the wheel, or in pages.
struct ScrollKey {
    Key key;
    float notches = 0;
    float pages = 0;
};
constexpr float toAnEnd = 1e6f;
constexpr std::array scrollKeys{ScrollKey{Key::Down, 1},
                                ScrollKey{Key::Up, -1},
                                ScrollKey{Key::PageDown, 0, pageOverlap},
                                ScrollKey{Key::PageUp, 0, -pageOverlap},
                                ScrollKey{Key::End, toAnEnd},
                                ScrollKey{Key::Home, -toAnEnd}};

bool usable(const Selectable& control) {
    const auto graphic = control.object().get<Graphic>();
    return control.running() && control.interactable && (!graphic || graphic->enabled());
}

/// A fast mouse sends many moves in a frame, and each would cost a layout.
bool supersededBy(const PointerEvent& event, const PointerEvent& next) {
    return event.kind == PointerEvent::Kind::move && next.kind == event.kind && next.id == event.id;
}

} // namespace

void Ui::handleInput() {
    Input& input = game_.input();
    if (selection_ && !usable(*selection_)) select(nullptr);
    const std::vector<PointerEvent>& events = input.pointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Before the routing, so that the first finger already reaches the touch controls that it reveals.
        touched_ |= events[i].id != PointerEvent::mouse;
        if (i + 1 == events.size() || !supersededBy(events[i], events[i + 1])) route(events[i]);
    }
    if (input.wheel() != 0) turnWheel(input.wheel());
    input.muteKeys(selection_ && selection_->takesKeys());
    if (!input.keysMuted()) scrollByKeys();
}

void Ui::draw(Painter& painter) const {
    const Rect screen = painter.clip();
    // Clear graphics are painted too, which draws nothing but readies their pictures.
    for (const PlacedGraphic& entry : placed()) {
        painter.setClip(entry.clip);
        entry.graphic->draw(painter, entry.frame, entry.tint);
    }
    painter.setClip(screen);
}

Vec2 Ui::screenSize() const {
    return game_.display().size();
}

std::vector<PlacedGraphic> Ui::placed() const {
    return placeGraphics(game_.scene(), screenSize(), touched_);
}

Ref<GameObject> Ui::objectAt(Vec2 position) const {
    const auto graphics = placed();
    const PlacedGraphic* hit = graphicAt(graphics, position);
    return hit ? &hit->graphic->object() : nullptr;
}

void Ui::select(Ref<Selectable> control) {
    if (control == selection_) return;
    if (const auto previous = std::exchange(selection_, control)) previous->onDeselected();
    // Letting go of the old one may have chosen another selection, a dialog's none say, which then stands.
    if (control && selection_ == control) control->onSelected();
}

PointerRouter::Target Ui::targetAt(Vec2 position) const {
    const auto graphics = placed();
    const PlacedGraphic* hit = graphicAt(graphics, position);
    return hit && hit->interactable ? PointerRouter::targetOf(hit->graphic->object())
                                    : PointerRouter::Target{};
}

void Ui::route(const PointerEvent& event) {
    const PointerRouter::Target under = targetAt(event.position);
    if (event.kind == PointerEvent::Kind::down)
        select(under.receiver ? under.receiver->get<Selectable>() : nullptr);
    router_.route(event, under);
}

void Ui::turnWheel(float notches) const {
    if (const auto view = targetAt(game_.input().pointerPosition()).scrollView)
        view->scrollBy(-notches * scrollPerNotch);
}

void Ui::scrollByKeys() const {
    const Input& input = game_.input();
    const bool any =
        std::ranges::any_of(scrollKeys, [&](const ScrollKey& k) { return input.pressed(k.key); });
    if (!any) return;
    const auto view = scrollTarget();
    if (!view) return;
    for (const ScrollKey& k : scrollKeys)
        if (input.pressed(k.key)) view->scrollBy(k.notches * scrollPerNotch + k.pages * view->pageHeight());
}

Ref<ScrollView> Ui::scrollTarget() const {
    if (const auto under = targetAt(game_.input().pointerPosition()).scrollView; under && under->canScroll())
        return under;
    Ref<ScrollView> largest;
    float largestArea = 0;
    for (const PlacedGraphic& entry : placed()) {
        const auto view = entry.graphic->object().nearest<ScrollView>();
        if (!view || !view->canScroll() || entry.tint.a <= 0) continue;
        const Vec2 size = view->object().get<RectTransform>()->frame().area.size();
        if (size.x * size.y <= largestArea) continue;
        largest = view;
        largestArea = size.x * size.y;
    }
    return largest;
}

} // namespace tf
