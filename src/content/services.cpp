#include "content/services.h"

#include "engine/game.h"
#include "engine/services/local_crash_reporter.h"
#include "engine/services/local_game_platform.h"
#include "engine/services/local_rewarded_videos.h"
#include "engine/services/services.h"
#include "frontend/game_services.h"

namespace tf {

void provideServices(Game& game) {
    SharedState& shared = game.shared();
    shared.provide<Services>(
        Services{.videos = shared.provide<LocalRewardedVideos>(),
                 .platform = shared.provide<LocalGamePlatform>(game.dataFolder()),
                 .crashReporter = shared.provide<LocalCrashReporter>(game.crashFolder())});
}

void addServices(Scene& scene) {
    scene.create("Services").add<GameServices>();
}

} // namespace tf
