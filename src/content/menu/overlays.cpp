/*
 * Adds two overlays to the canvas it is given, each with a Canvas component of its own at order
 * 110, well above the pause menu's 70. Their changing texts start empty, and the labels are handed
 * to the components that fill them.
 */
#include "content/menu/overlays.h"

#include "content/menu/achievements.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/game.h"
#include "engine/ui/canvas.h"
#include "frontend/frame_counter.h"
#include "frontend/local_service_screens.h"
#include "frontend/panels.h"

namespace tf {
namespace {

constexpr int overlayOrder = 110;
constexpr Vec2 counterSize{200, 40};
constexpr Vec2 counterOffset{-12, 4};
constexpr float counterTextSize = theme::smallestText;
constexpr Vec2 popupSize{660, 150};
constexpr Vec2 popupEntrance{0, 180};
constexpr Vec2 trophySize{92, 92};
constexpr float popupPadding = 30;
constexpr float headlineHeight = 38;

void addFrameCounter(GameObject& canvas) {
    Text& label = addLabel(canvas, "FPS", at(anchor::bottomRight, counterOffset, counterSize), "",
                           theme::label.sized(counterTextSize).right());
    label.object().add<Canvas>().sortOrder = overlayOrder;
    label.object().add<UpdateFPS>().text = label;
    // Starts hidden. The label, its Canvas and UpdateFPS share this object, so one active flag
    // governs all three.
    label.object().setActive(false);
}

void addAchievementPopup(GameObject& canvas) {
    GameObject& root =
        addSurface(canvas, "Achievement", at(anchor::top, {0, -theme::gap}, popupSize), theme::panel)
            .object();
    root.add<Canvas>().sortOrder = overlayOrder;
    // The entrance offset of 180 is more than the pop-up's height of 150.
    addPanelMotion(root, *root.get<RectTransform>(),
                   {panelStates::pageShown, panelStates::pageHidden, popupEntrance});
    addIcon(root, at(anchor::left, {popupPadding, 0}, trophySize), "trophy");
    // The text starts at 30 + 92 + gap from the left edge, which clears the trophy that spans 30
    // to 122.
    GameObject& lines =
        addWidget(root, "Lines", whole.inset(popupPadding).inset(trophySize.x + theme::gap, 0, 0, 0));
    addLabel(lines, "Headline", fromTop(0, headlineHeight), "Achievement unlocked", theme::note.left());

    auto& popup = root.add<AchievementPopup>();
    // The padding leaves 150 - 2 * 30 = 90 for the lines. The headline takes 38, so the title gets
    // 52.
    popup.text = addLabel(lines, "Title", whole.inset(0, headlineHeight, 0, 0), "", theme::heading.left());
    for (const auto& [id, title] : achievementsOf(canvas.game().settings())) popup.titles[id] = title;
}

} // namespace

void addOverlays(GameObject& canvas) {
    addFrameCounter(canvas);
    addAchievementPopup(canvas);
}

} // namespace tf
