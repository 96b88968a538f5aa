/*
 * Applies the stored scale, type and place to both sticks when the match starts.
 */
#include "fighter/control_scaler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "fighter/stick_layout.h"

namespace tf {

void ControlScaler::start() {
    moveStickLayout.restoreScale(*move, 1);
    gunStickLayout.restoreScale(*gun, 1);

    // Only a floating stick's image catches the pointer over the whole grab area.
    const bool floating = restoreFloating(*this);
    for (const Ref<RectTransform>& ring : {move, gun}) {
        const GameObject& stick = *ring->object().parent();
        stick.get<Joystick>()->type = floating ? Joystick::Type::floating : Joystick::Type::fixed;
        stick.get<Image>()->catchesPointer = floating;
    }

    // Where no place is stored, the move ring's present one becomes the stored one; the gun ring's
    // is left unstored.
    if (!moveStickLayout.restorePlace(*move)) moveStickLayout.storePlace(*move);
    gunStickLayout.restorePlace(*gun);
}

} // namespace tf
