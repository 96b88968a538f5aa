/*
 * Puts the local service providers into the game's shared state, and gives a scene the components
 * for crash reporting, game services and energy.
 */
#include "content/services.h"

#include "engine/game.h"
#include "engine/services/local_crash_reporter.h"
#include "engine/services/local_game_platform.h"
#include "engine/services/local_rewarded_videos.h"
#include "engine/services/services.h"
#include "frontend/energy.h"
#include "frontend/game_services.h"
#include "frontend/outside_services.h"

namespace tf {

void provideServices(Game& game) {
    SharedState& shared = game.shared();
    // The inner calls run before the outer one, so all three providers are in the shared state by
    // the time Services is made from them.
    shared.provide<Services>(
        Services{.videos = shared.provide<LocalRewardedVideos>(),
                 .platform = shared.provide<LocalGamePlatform>(game.dataFolder()),
                 .crashReporter = shared.provide<LocalCrashReporter>(game.crashFolder())});
}

void addServices(Scene& scene) {
    GameObject& services = scene.create("Services");
    services.add<InitCrashReporting>();
    services.add<GameServices>();
    services.add<Energy>().energyOn = true;
}

} // namespace tf
