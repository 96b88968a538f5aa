/*
 * Moves panels in and out by fading and sliding them. Slide turns a progress from 0 to 1 into an
 * opacity and an offset. addPanelMotion plays it through an animator with two resting and two
 * moving states, while addPopIn uses the entrance alone.
 */
#include "content/ui/motion.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "frontend/menu_looks.h"
#include "frontend/panels.h"

namespace tf {
namespace {

constexpr float entryTime = 0.24f;
constexpr float exitTime = 0.1f;
/// The fade is over well before the slide, since large translucent panels are costly to draw.
constexpr float fadeInSpeed = 2.5f;

/// Shoots a little past 1 and comes back.
float easeOutBack(float t) {
    constexpr float overshoot = 1.7f;
    const float left = t - 1;
    // The curve gives 0 at t = 0 and 1 at t = 1. At t = 0.5 it is already 1 + 0.25 * 0.35 =
    // 1.0875, and its peak is about 1.1.
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

class Slide final {
public:
    // The resting offset is read once, here, so the sliding part must already be in its final
    // place. Later poses overwrite any other offset it is given.
    Slide(GameObject& root, RectTransform& sliding, Vec2 away)
        : group_(root.add<CanvasGroup>()), sliding_(sliding), home_(sliding.offset()), away_(away) {}

    // The panel is opaque from t = 0.4, about 0.1 seconds in, and can be used from the start of
    // its entrance.
    void enter(float t) const { show(std::min(t * fadeInSpeed, 1.0f), 1 - easeOutBack(t), true); }
    // On the way out it covers only half of `away` as it fades, and it stops taking the pointer at
    // once.
    void leave(float t) const { show(1 - t, t * t / 2, false); }

private:
    void show(float alpha, float distance, bool usable) const {
        group_->alpha = alpha;
        group_->catchesPointer = usable;
        sliding_->setOffset(home_ + away_ * distance);
    }

    Ref<CanvasGroup> group_;
    Ref<RectTransform> sliding_;
    Vec2 home_;
    Vec2 away_;
};

} // namespace

void addPanelMotion(GameObject& root, RectTransform& sliding, const Motion& motion) {
    const Slide slide(root, sliding, motion.away);
    // The lambdas hold copies of the slide, because the animator keeps them after this function
    // has returned.
    const auto enter = [slide](float t) { slide.enter(t); };
    const auto leave = [slide](float t) { slide.leave(t); };
    const std::string shown(motion.shown), hidden(motion.hidden), entering = "Entering", leaving = "Leaving";

    auto& animator = root.add<Animator>();
    animator.addState({.name = hidden, .pose = leave});
    animator.addState({.name = entering, .pose = enter, .duration = entryTime, .next = shown});
    animator.addState({.name = shown, .pose = enter});
    animator.addState({.name = leaving, .pose = leave, .duration = exitTime, .next = hidden});
    // Both triggers also work in the middle of the opposite movement, so a panel can be reopened
    // while it is still leaving.
    for (const std::string& from : {hidden, leaving})
        animator.addTransition({from, entering, std::string(panelTriggers::entry)});
    for (const std::string& from : {shown, entering})
        animator.addTransition({from, leaving, std::string(panelTriggers::exit)});
    root.add<Panel>();
}

void addPopIn(GameObject& root, RectTransform& sliding, Vec2 away) {
    auto& popIn = root.add<PopIn>();
    popIn.pose = [slide = Slide(root, sliding, away)](float t) { slide.enter(t); };
    popIn.duration = entryTime;
}

} // namespace tf
