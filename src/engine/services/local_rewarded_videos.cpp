/*
 * Plays the part of a video service with three flags and a countdown, in the order initialise,
 * load, show, advance, close. Events go into the base class's queue, so handlers hear of them at
 * the next deliverEvents.
 */
#include "engine/services/local_rewarded_videos.h"

#include <algorithm>

namespace tf {

void LocalRewardedVideos::initialise(const std::string& appId) {
    initialised_ = !appId.empty();
}

void LocalRewardedVideos::load(const std::string& unitId) {
    if (!initialised_) return report(VideoEvent::FailedToLoad, "the service is not initialised");
    if (unitId.empty()) return report(VideoEvent::FailedToLoad, "no video is named");
    loaded_ = true;
    report(VideoEvent::Loaded);
}

void LocalRewardedVideos::show() {
    if (!loaded_ || showing_) return;
    loaded_ = false;
    showing_ = true;
    secondsLeft_ = clipSeconds;
    report(VideoEvent::Opening);
    report(VideoEvent::Started);
}

std::unique_ptr<RewardedVideos> LocalRewardedVideos::makeInterstitial() const {
    auto slot = std::make_unique<LocalRewardedVideos>();
    // The new slot shares the initialisation but must load for itself.
    slot->initialised_ = initialised_;
    return slot;
}

void LocalRewardedVideos::advance(float seconds) {
    // At zero the reward is already reported, so a showing yields no second one.
    if (!showing_ || secondsLeft_ == 0) return;
    // Clamping makes the test for zero exact.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - seconds);
    if (secondsLeft_ == 0) report(VideoEvent::Rewarded);
}

void LocalRewardedVideos::close() {
    if (!showing_) return;
    showing_ = false;
    report(VideoEvent::Closed);
}

} // namespace tf
