#include "fighter/own_fighter_mark.h"

#include "combat/health_ai.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "shared/names.h"

namespace tf {
namespace {

/// A fighter draws its own parts in this band of orders, and the effects over fighters lie above it.
constexpr int fighterOrders = 20;
/// Lifts this device's fighter over every other one.
constexpr int inFront = 40;

} // namespace

void OwnFighterMark::start() {
    outline->setEnabled(false);
}

void OwnFighterMark::lateUpdate(float) {
    const bool own = object().name() == objects::localPlayer;
    outline->setEnabled(own && !health->deaded);
    if (own) bringForward();
}

/// Every frame, since a weapon that the fighter picks up brings pictures of its own.
void OwnFighterMark::bringForward() const {
    for (const Ref<Drawable>& picture : object().allBelow<Drawable>())
        if (std::abs(picture->order) < fighterOrders) picture->order += inFront;
}

} // namespace tf
