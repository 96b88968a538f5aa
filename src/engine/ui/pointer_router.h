#pragma once

#include "engine/input/input.h"
#include "engine/scene/ref.h"

#include <map>

namespace tf {

class GameObject;
class ScrollView;
class Selectable;

/// Follows every finger, and the mouse, from its press to its release, and tells the widgets.
class PointerRouter final {
public:
    /// What lies under a pointer.
    struct Target {
        /// The object whose receivers hear it; empty if there is none or it is locked.
        Ref<GameObject> receiver;
        Ref<ScrollView> scrollView;
        /// The control that would have heard it, had it not been locked.
        Ref<Selectable> locked;
    };

    /// The target of a pointer that a graphic on this object has stopped.
    static Target targetOf(GameObject& hit);

    void route(const PointerEvent& event, const Target& under);

private:
    struct Press {
        Target target;
        Vec2 start{};
        Vec2 last{};
        bool scrolling = false;
    };

    void press(const PointerEvent& event, Target under);
    static void drag(const PointerEvent& event, Press& press);
    void release(const PointerEvent& event, Ref<GameObject> under);
    void hover(Ref<GameObject> under);

    std::map<PointerEvent::Id, Press> presses_;
    Ref<GameObject> hovered_;
};

} // namespace tf
