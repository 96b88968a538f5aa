/*
 * Waits five seconds, then destroys the first child if this is the server.
 */
#include "world/delete_colliders.h"

#include "engine/scene/game_object.h"

namespace tf {

void DeleteColliders::start() {
    constexpr float delay = 5;
    after(delay, [this] {
        if (isServer()) object().child(0).destroy();
    });
}

} // namespace tf
