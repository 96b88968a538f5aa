/*
 * Switches menu pages for a button. A click moves the selection without waiting for the panels,
 * while a routine waits until the panels involved are at rest and then closes the others of each
 * group before opening the target.
 */
#include "frontend/ui_navigation.h"

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "frontend/panels.h"
#include "shared/sync_data.h"

#include <algorithm>

namespace tf {
namespace {

// A missing or inactive panel counts as settled, so that it cannot hold up the wait.
bool settled(Ref<GameObject> panel) {
    return !panel || !panel->active() || isShown(*panel) || isHidden(*panel);
}

} // namespace

void UINavigation::start() {
    if (startOpen) run(openAtStart());
}

Routine UINavigation::openAtStart() {
    // By the end of the frame, a page opened by something else during it is no longer hidden, and
    // this button then leaves it alone.
    co_await endOfFrame();
    const auto untouched = [](Ref<GameObject> menu) { return isHidden(*menu); };
    if (startObject && std::ranges::all_of(menus, untouched)) Enable(*startObject);
}

void UINavigation::Switch() {
    if (object().name() != campaignButton) shared<SyncData>().openCampaignScreen = false;
    run(switchWhenSettled());
    if (!isChild) takeSelection();
}

/// A page that is still on its way in cannot be closed, and would end up under the next one.
Routine UINavigation::switchWhenSettled() {
    // Checked again after each frame, as another click may have set a panel moving meanwhile.
    while (!std::ranges::all_of(menus, settled) || !std::ranges::all_of(disablePanel, settled) ||
           !settled(enablePanel))
        co_await nextFrame();
    // With any menus listed, targetMenu must be a valid index, since at() throws otherwise.
    if (!menus.empty()) showOnly(menus.at(static_cast<std::size_t>(targetMenu)), menus);
    showOnly(enablePanel, disablePanel);
}

void UINavigation::showOnly(Ref<GameObject> target, const std::vector<Ref<GameObject>>& group) {
    for (const Ref<GameObject>& other : group)
        if (other != target && isShown(*other)) Disable(*other);
    // A target that is already shown is left as it is, so clicking the same button twice does not
    // replay its opening.
    if (target && isHidden(*target)) Enable(*target);
}

void UINavigation::Enable(GameObject& target) {
    if (const auto own = object().get<Graphic>()) own->setEnabled(true);
    openPanel(target);
}

void UINavigation::Disable(GameObject& target) {
    closePanel(target);
}

void UINavigation::takeSelection() {
    // Buttons are matched by name, so tagged buttons that share this one's name become selected
    // too.
    for (const Ref<GameObject>& button : scene().allTagged(buttonTag))
        if (const auto navigator = button->get<UINavigation>())
            navigator->selected = button->name() == object().name();
    selected = true;
}

} // namespace tf
