#include "fighter/wave.h"

#include "engine/game.h"
#include "shared/sync_data.h"

namespace tf {

void Wave::update(float) {
    // On the host every fighter's copy would otherwise send it.
    if (!hasAuthority()) return;
    if (input().pressed(shared<SyncData>().wave)) CmdWave();
}

} // namespace tf
