/*
 * Keeps a rewarded video loaded, shows it on request and pays for it when its event arrives.
 * `update()` drives this by delivering the events to `handle()`, which retries failed loads and
 * requests the next video after one closes. Interstitials follow the same pattern with their own
 * subscription and failure count.
 */
#include "frontend/show_ads.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "frontend/counters.h"
#include "frontend/energy.h"
#include "frontend/local_service_screens.h"
#include "frontend/panels.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr float firstRetryDelay = 1;
constexpr float longestRetryDelay = 600;

/// Twice as long after each failure.
float retryDelay(int earlierFailures) {
    // No earlier failure gives 1 s, three give 8 s and nine give 512 s; ten would give 1024 s and
    // are held at 600 s. A count so high that the power overflows to infinity still yields 600 s.
    return std::min(std::ldexp(firstRetryDelay, earlierFailures), longestRetryDelay);
}

std::string_view logLine(VideoEvent event) {
    switch (event) {
    case VideoEvent::Loaded: return "HandleRewardBasedVideoLoaded event received";
    // Ends in a colon and a space because the caller appends the event's message.
    case VideoEvent::FailedToLoad: return "HandleRewardBasedVideoFailedToLoad event received with message: ";
    case VideoEvent::Opening: return "HandleRewardBasedVideoOpened event received";
    case VideoEvent::Started: return "HandleRewardBasedVideoStarted event received";
    case VideoEvent::Rewarded: return "HandleRewardBasedVideoRewarded event received";
    case VideoEvent::Closed: return "HandleRewardBasedVideoClosed event received";
    case VideoEvent::LeavingApplication: return "HandleRewardBasedVideoLeftApplication event received";
    }
    return {};
}

} // namespace

void AdsInitialise::start() {
    shared<Services>().videos.initialise(settings().advertising.appId);
}

void ShowAds::start() {
    // Subscribing before the first request means that none of its events can be missed.
    subscription_ = videos().subscribe(std::bind_front(&ShowAds::handle, this));
    RequestReward();
}

void ShowAds::update(float) {
    // The request is cleared even when no video is loaded, so an early press is dropped and does
    // not bring up a video later.
    if (std::exchange(rewardRequested, false) && videos().isLoaded()) videos().show();
    videos().deliverEvents();
    if (interstitial) interstitial->deliverEvents();
}

void ShowAds::RequestReward() {
    videos().load(settings().advertising.rewardedVideoId);
}

void ShowAds::handle(VideoEvent event, const std::string& message) {
    log::debug("{}{}", logLine(event), message);
    switch (event) {
    case VideoEvent::Loaded: failedLoads_ = 0; return;
    // The count is raised after it is read, so the first failure waits 1 s and the second 2 s,
    // until a load succeeds and sets it back to 0.
    case VideoEvent::FailedToLoad: return after(retryDelay(failedLoads_++), [this] { RequestReward(); });
    case VideoEvent::Rewarded: return payReward();
    // Runs on closing whether or not a reward was paid, and it is here that the next video is
    // requested.
    case VideoEvent::Closed: refillEnergy(game()); return RequestReward();
    default: return;
    }
}

void ShowAds::payReward() {
    // The refill is handed to `changeBalance()` and not run here. If the change fails, the video
    // screen, when there is one, and the message dialog both report it.
    if (changeBalance(*this, rewardCounters, [this] { refillEnergy(game()); })) return;
    if (const auto screen = scene().first<VideoScreen>()) screen->rewardUnsaved();
    showMessage(scene(), "Not Saved!",
                fmt::format("The {} counters of the video could not be saved{}", rewardCounters,
                            becauseUnsaved(*this)));
}

void ShowAds::RequestInterstitial() {
    interstitial = videos().makeInterstitial();
    interstitialSubscription_ = interstitial->subscribe(std::bind_front(&ShowAds::handleInterstitial, this));
    interstitial->load(settings().advertising.rewardedVideoId);
}

/// The advertisement is replaced later, never while it is delivering its own events.
void ShowAds::handleInterstitial(VideoEvent event, const std::string& message) {
    log::debug("Interstitial: {}{}", logLine(event), message);
    if (event == VideoEvent::Loaded) failedInterstitials_ = 0;
    // Closing takes the same path as a failure. `Loaded` has set the count to 0, so a replacement
    // for an advertisement that was shown follows after 1 s.
    if (event == VideoEvent::FailedToLoad || event == VideoEvent::Closed)
        after(retryDelay(failedInterstitials_++), [this] { RequestInterstitial(); });
}

RewardedVideos& ShowAds::videos() const {
    return shared<Services>().videos;
}

void WatchRewardAd::Reward() {
    // Needs a `ShowAds` in the same scene, which does the actual work.
    scene().first<ShowAds>()->Reward();
}

} // namespace tf
