/*
 * Keeps one press for each pointer that is down, and sends its drags and its up to the object it
 * was pressed on, whatever it is over by then. A press may hold a receiver, a scroll view or both;
 * once a drag has gone far enough up or down, the receiver gets an early up and the scroll view
 * takes over. Hovering is tracked apart from the presses, for the mouse alone.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

#include <algorithm>

namespace tf {
namespace {

/// In canvas units. A press that wobbles less than this is still a click.
constexpr float scrollThreshold = 18;

template <class Argument, class Value>
void tell(Ref<GameObject> object, void (PointerReceiver::*message)(Argument), const Value& value) {
    // Callers rely on this: a press on nothing, or one that has turned into scrolling, has no
    // receiver.
    if (!object) return;
    // By index, since a receiver may add components.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component& component = *object->components()[i];
        if (auto* receiver = dynamic_cast<PointerReceiver*>(&component); receiver && component.enabled())
            component.guarded([&] { (receiver->*message)(value); });
    }
}

Pointer pointerOf(const PointerEvent& event, Vec2 previous) {
    return {event.position, event.position - previous, event.id == PointerEvent::mouse};
}

} // namespace

PointerRouter::Target PointerRouter::targetOf(GameObject& hit) {
    // Climbs from the graphic that was hit to the nearest object with a receiver, so a press on a
    // control's label reaches the control.
    Ref<GameObject> receiver = hit;
    const auto hears = [](const auto& part) { return dynamic_cast<PointerReceiver*>(part.get()) != nullptr; };
    while (receiver && std::ranges::none_of(receiver->components(), hears)) receiver = receiver->parent();
    const auto control = receiver ? receiver->get<Selectable>() : nullptr;
    // The scroll view is kept, so a list can still be dragged by a locked control in it.
    if (control && !control->interactable) return {nullptr, hit.nearest<ScrollView>(), control};
    return {receiver, hit.nearest<ScrollView>()};
}

void PointerRouter::route(const PointerEvent& event, const Target& under) {
    if (event.id == PointerEvent::mouse) hover(under.receiver);
    switch (event.kind) {
    case PointerEvent::Kind::down: press(event, under); break;
    case PointerEvent::Kind::up: release(event, under.receiver); break;
    case PointerEvent::Kind::move:
        if (const auto held = presses_.find(event.id); held != presses_.end()) drag(event, held->second);
    }
}

void PointerRouter::press(const PointerEvent& event, Target under) {
    // With no object under it, the old press ends in an up without a click.
    release(event, nullptr); // In case its last release went to another window.
    // An object that another pointer holds is not pressed again, but this press keeps its scroll
    // view and can still scroll.
    for (const auto& [id, other] : presses_)
        if (other.target.receiver == under.receiver) under.receiver = nullptr;
    presses_[event.id] = {under, event.position, event.position};
    tell(under.receiver, &PointerReceiver::OnPointerDown, pointerOf(event, event.position));
    if (under.locked) under.locked->onLockedPress.emit();
}

void PointerRouter::drag(const PointerEvent& event, Press& press) {
    const Pointer pointer = pointerOf(event, std::exchange(press.last, event.position));
    if (const auto view = press.target.scrollView; view && view->canScroll()) {
        const float scale = view->object().get<RectTransform>()->frame().scale.y;
        // The threshold is turned into pixels: at scale 2 the pointer has to move more than 36.
        // Once set, the flag stays, even if the pointer comes back to its start.
        press.scrolling |= std::abs(event.position.y - press.start.y) > scrollThreshold * scale;
        if (press.scrolling && scale > 0) {
            // Emptying the receiver makes this its only up, and leaves release() nobody to send a
            // click to.
            tell(std::exchange(press.target.receiver, nullptr), &PointerReceiver::OnPointerUp, pointer);
            view->scrollBy(pointer.delta.y / scale);
        }
    }
    tell(press.target.receiver, &PointerReceiver::OnPointerDrag, pointer);
}

void PointerRouter::release(const PointerEvent& event, Ref<GameObject> under) {
    const auto ended = presses_.extract(event.id);
    if (!ended) return;
    const Ref<GameObject> receiver = ended.mapped().target.receiver;
    const Pointer pointer = pointerOf(event, ended.mapped().last);
    tell(receiver, &PointerReceiver::OnPointerUp, pointer);
    if (receiver == under) tell(receiver, &PointerReceiver::OnPointerClick, pointer);
}

void PointerRouter::hover(Ref<GameObject> under) {
    if (under == hovered_) return;
    // hovered_ already names the new object when the old one hears that the mouse has left.
    tell(std::exchange(hovered_, under), &PointerReceiver::OnPointerHover, false);
    tell(under, &PointerReceiver::OnPointerHover, true);
}

} // namespace tf
