/*
 * Sets its text when switched on, by counting the PlayerManagement components in the scene.
 */
#include "match/lone_match_note.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "match/player_management.h"

namespace tf {

void LoneMatchNote::switchedOn() {
    const bool alone = scene().all<PlayerManagement>().size() <= 1;
    text->text = alone ? message : "";
}

} // namespace tf
