/*
 * Picks the sentence for a defeat each time the component is switched on, from the cause that the
 * local fighter's HealthAI gives.
 */
#include "frontend/defeat_cause.h"

#include "combat/health_ai.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shared/names.h"

namespace tf {

std::string_view DefeatCause::messageFor(std::optional<DeathCause> cause) {
    // An unknown cause becomes a default-constructed DeathCause, so that type's default harm
    // decides the sentence. `knockedIn` matters for lava and sea alone.
    const auto [harm, knockedIn] = cause.value_or(DeathCause{});
    switch (harm) {
    case Harm::bot: return "The bots took this one.";
    case Harm::player: return "Another player took this one.";
    case Harm::spikes: return "The spikes got you.";
    case Harm::lava: return knockedIn ? "A bot knocked you into the lava." : "You fell into the lava.";
    case Harm::sea: return knockedIn ? "A bot knocked you into the sea." : "You fell into the sea.";
    case Harm::fallingGround: return "The ground gave way under you.";
    }
    return {};
}

void DefeatCause::switchedOn() {
    const Ref<GameObject> fighter = scene().find(objects::localPlayer);
    // A missing fighter or a fighter without HealthAI both end as an unknown cause, not as a null
    // dereference.
    const Ref<HealthAI> health = fighter ? fighter->get<HealthAI>() : nullptr;
    text->text = messageFor(health ? health->harms.cause() : std::nullopt);
}

} // namespace tf
