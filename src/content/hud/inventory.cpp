/*
 * Builds the weapon slots twice, as a small strip on the HUD and as large ones in the inventory
 * panel. Both rows come from addSlot and share one SelectWeapon, so pressing a slot does the same
 * in either. For each index one SlotUI holds the icons of both sizes. The UpdateUI made here is
 * returned, for the caller to hand to the other parts of the canvas.
 */
#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "content/ui/controls.h"
#include "fighter/touch_controls.h"
#include "frontend/ammo_count.h"
#include "frontend/slot_ui.h"
#include "frontend/update_ui.h"
#include "shared/names.h"

namespace tf {
namespace {

// Indexed by slot, so it needs an entry for each one; `at` throws when slotCount outgrows it.
constexpr std::array selectSlot{&SelectWeapon::SelectOne, &SelectWeapon::SelectTwo,
                                &SelectWeapon::SelectThree, &SelectWeapon::SelectFour};

constexpr Vec2 stripSlotSize{140, 104};
/// Makes up for most of the grey that the strip's icons get, which would turn dark weapons into blots.
constexpr Color stripGain{1.9f, 1.9f, 1.9f, 1};
constexpr float stripRise = 84;
constexpr Vec2 panelSlotSize{230, 160};
constexpr Vec2 panelSize{1060, 280};
// The strip's slots end at 84 + 104 / 2 = 136, so the panel opens 20 above them.
constexpr float panelRise = 156;
// Leaves room for the title: the slots reach up to -30 + 80 = 50 of the panel's 140, and the title
// takes 84 of the 90 above.
constexpr float panelSlotDrop = -30;
constexpr float titleHeight = 84;
constexpr float iconMargin = 18;
constexpr float frameReach = 7;
constexpr Vec2 digitSize{40, 40};
constexpr Vec2 digitOffset{2, -2};
constexpr float digitTextSize = theme::smallestText;
constexpr Vec2 ammoSize{90, 40};
constexpr Vec2 ammoOffset{-12, 10};

// References into the scene, good for as long as the slot's objects live.
struct SlotParts {
    GameObject& root;
    Image& icon;
    GameObject& frame;
};

void addAmmoCount(GameObject& slot, int index) {
    auto& count = slot.add<AmmoCount>();
    count.slot = static_cast<std::size_t>(index);
    count.text = addLabel(slot, "Ammo", at(anchor::bottomRight, ammoOffset, ammoSize), "",
                          theme::label.sized(digitTextSize).tinted(theme::gold).right());
}

/// One of a row of four around `centre`. Its first child is the icon, its second the highlight frame.
SlotParts addSlot(GameObject& parent, int index, Vec2 centre, Vec2 size, SelectWeapon& selector) {
    // Centres the row: four slots get the columns -1.5, -0.5, 0.5 and 1.5.
    const float column = static_cast<float>(index) - (slotCount - 1) / 2.0f;
    const Place place = at(anchor::centre, centre + Vec2(column * (size.x + theme::gap), 0), size);
    const std::string digit = std::to_string(index + 1);

    GameObject& root = addSurface(parent, "Slot" + digit, place, theme::slot).object();
    // Icon and frame come before the digit and the count, to keep their places as first and second
    // child.
    Image& icon = addPicture(root, "Icon", whole.inset(iconMargin), {}, colors::clear);
    GameObject& frame =
        addSurface(root, "Frame", whole.inset(-frameReach), theme::frame, theme::orange).object();
    frame.setActive(false);
    addLabel(root, "Digit", at(anchor::topLeft, digitOffset, digitSize), digit,
             theme::label.sized(digitTextSize));
    addAmmoCount(root, index);
    makePressable(root, nullptr).onClick.connect(selector, selectSlot.at(static_cast<std::size_t>(index)));
    return {root, icon, frame};
}

} // namespace

UpdateUI& addInventory(GameObject& canvas, GameObject& hud) {
    GameObject& strip = addWidget(hud, "Slots", at(anchor::bottom, {0, stripRise}, {}));
    auto& selector = strip.add<SelectWeapon>();

    // The controller sits on this root, outside the panel that gets toggled.
    GameObject& root = addWidget(canvas, std::string(objects::inventory), whole);
    auto& controller = root.add<UpdateUI>();
    // It is built open, since the fighter's arrival toggles it.
    GameObject& panel =
        addSurface(root, "Panel", at(anchor::bottom, {0, panelRise}, panelSize), theme::panel).object();
    controller.canvas = controller.itemsParent = panel;

    for (int index = 0; index < slotCount; ++index) {
        const SlotParts small = addSlot(strip, index, {}, stripSlotSize, selector);
        const SlotParts large = addSlot(panel, index, {0, panelSlotDrop}, panelSlotSize, selector);
        // The highlight is registered for the strip alone; the panel's frames stay off.
        controller.HUDSlots.at(static_cast<std::size_t>(index)) = small.frame;
        small.icon.material.tint = stripGain;
        large.icon.color = theme::white;
        // Unlike the strip's icon, which starts out clear, this one is white and switched off.
        large.icon.setEnabled(false);
        auto& slot = large.root.add<SlotUI>();
        slot.icon = large.icon;
        slot.HUDicon = small.icon;
    }
    addLabel(panel, "Title", fromTop(0, titleHeight), "Inventory", theme::heading);
    return controller;
}

} // namespace tf
