/*
 * Makes the two pieces that several parts of the HUD share: a stick's ring with its knob, and a
 * drawn key. A keycap takes either a fixed text or a binding; the second kind builds on the first
 * and adds a component that holds the caption.
 */
#include "content/hud/hud_widgets.h"

#include "fighter/stick_layout.h"
#include "fighter/update_keybind.h"

namespace tf {
namespace {

constexpr Vec2 ringSize{180, 180};
constexpr Vec2 knobSize{76, 76};
constexpr Vec2 knobFace{0, 3};
constexpr Vec2 knobIconSize{38, 38};
constexpr float knobAlpha = 0.85f;
constexpr float keyTextSize = theme::smallestText;
constexpr float keyRim = 6;
constexpr float keyLip = 10;

} // namespace

RectTransform& addStickRing(GameObject& parent, Stick stick) {
    const bool moves = stick == Stick::move;
    Place place = moves ? at(anchor::bottomLeft, moveStickLayout.home, ringSize)
                        : at(anchor::bottomRight, gunStickLayout.home, ringSize);
    // Makes `home` the middle of the ring instead of its corner, so the ring reaches 90 to every
    // side of it.
    place.pivot = anchor::centre;
    Image& ring = addPicture(parent, "Ring", place, Sprite(moves ? "ui/stick_move" : "ui/stick_aim"));
    ring.catchesPointer = true;
    Image& knob = addPicture(ring.object(), "Knob", at(anchor::centre, {}, knobSize), Sprite("ui/knob"),
                             (moves ? theme::blue : theme::orange).withAlpha(knobAlpha));
    if (!moves) addIcon(knob.object(), at(anchor::centre, knobFace, knobIconSize), "crosshair");
    return *ring.object().get<RectTransform>();
}

Text& addKeycap(GameObject& parent, const Place& place, std::string text) {
    GameObject& cap = addSurface(parent, "Key", place, theme::keycap).object();
    // Half the lip is left free at the bottom, which raises the text by 2.5 onto the key's face.
    return addLabel(cap, "Text", whole.inset(keyRim, 0, keyRim, keyLip / 2), std::move(text),
                    theme::entry.sized(keyTextSize));
}

void addKeycap(GameObject& parent, const Place& place, const KeyBinding& binding) {
    Text& text = addKeycap(parent, place, "");
    GameObject& object = text.object();
    // Told apart by the SyncData member that the binding points to. RKey is a KeyCaption too and
    // is made without the binding.
    KeyCaption& caption = binding.key == &SyncData::r ? object.add<RKey>() : object.add<KeyCaption>(binding);
    caption.text = text;
}

} // namespace tf
