#include "frontend/show_ads.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "frontend/counters.h"
#include "frontend/energy.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr float firstRetryDelay = 1;
constexpr float longestRetryDelay = 600;

void logEvent(std::string_view name, std::string_view detail = "") {
    log::info("HandleRewardBasedVideo{} event received{}", name, detail);
}

} // namespace

void AdsInitialise::start() {
    shared<Services>().videos.initialise(settings().advertising.appId);
}

void ShowAds::start() {
    subscription_ =
        videos().subscribe([this](VideoEvent event, const std::string& message) { handle(event, message); });
    RequestReward();
}

void ShowAds::update(float) {
    if (std::exchange(rewardRequested, false) && videos().isLoaded()) videos().show();
    videos().deliverEvents();
}

void ShowAds::RequestReward() {
    videos().load(settings().advertising.rewardedVideoId);
}

void ShowAds::handle(VideoEvent event, const std::string& message) {
    switch (event) {
    case VideoEvent::Loaded: failedLoads_ = 0; return logEvent("Loaded");
    case VideoEvent::FailedToLoad: retryLater(); return logEvent("FailedToLoad", " with message: " + message);
    case VideoEvent::Opening: return logEvent("Opened");
    case VideoEvent::Started: return logEvent("Started");
    case VideoEvent::Rewarded:
        addCounters(*this, rewardCounters);
        refillEnergy(game());
        return prefs().save();
    case VideoEvent::Closed:
        refillEnergy(game());
        RequestReward();
        return logEvent("Closed");
    case VideoEvent::LeavingApplication: return logEvent("LeftApplication");
    }
}

/// Twice as long after each failure.
void ShowAds::retryLater() {
    after(std::min(std::ldexp(firstRetryDelay, failedLoads_++), longestRetryDelay),
          [this] { RequestReward(); });
}

RewardedVideos& ShowAds::videos() const {
    return shared<Services>().videos;
}

void WatchRewardAd::Reward() {
    scene().first<ShowAds>()->Reward();
}

} // namespace tf
