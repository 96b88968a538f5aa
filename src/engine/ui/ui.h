#pragma once

#include "engine/ui/placed_graphics.h"
#include "engine/ui/pointer_router.h"

namespace tf {

class ScrollView;
class Selectable;

/// Runs the canvases of a game: hands them the pointers and the keyboard, and draws them.
class Ui final {
public:
    explicit Ui(Game& game) : game_(game) {}

    /// Once a frame, before any component runs.
    void handleInput();
    void draw(Painter& painter) const;

    /// In pixels.
    Vec2 screenSize() const;
    /// What shows right now, back to front.
    std::vector<PlacedGraphic> placed() const;
    /// The object of the topmost graphic that stops a pointer there, if any.
    Ref<GameObject> objectAt(Vec2 position) const;

    /// Whether a finger has touched the screen since the game started.
    bool touched() const { return touched_; }

    void select(Ref<Selectable> control);

private:
    PointerRouter::Target targetAt(Vec2 position) const;
    void route(const PointerEvent& event);
    void turnWheel(float notches) const;
    void scrollByKeys() const;
    /// The one under the pointer, or else the largest on screen that has anything to scroll.
    Ref<ScrollView> scrollTarget() const;

    Game& game_;
    PointerRouter router_;
    /// The control that was pressed last, until something else is pressed or it is hidden.
    Ref<Selectable> selection_;
    bool touched_ = false;
};

} // namespace tf
