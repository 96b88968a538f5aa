#pragma once

namespace tf {

class CrashReporter;
class GamePlatform;
class RewardedVideos;

/// The providers that a game talks to. Reached as `shared<Services>()`.
struct Services {
    RewardedVideos& videos;
    GamePlatform& platform;
    CrashReporter& crashReporter;
};

} // namespace tf
