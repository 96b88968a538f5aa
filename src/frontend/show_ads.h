#pragma once

#include "engine/scene/component.h"
#include "engine/services/rewarded_videos.h"

namespace tf {

class AdsInitialise final : public Component {
    void start() override;
};

/// Keeps one rewarded video loaded, shows it on request, and pays for it when it has been watched to the end.
class ShowAds final : public Component {
public:
    /// A request made while no video is loaded is dropped.
    void Reward() { rewardRequested = true; }
    void RequestReward();
    /// Energy comes with the same video as counters do.
    void RequestEnergy() { RequestReward(); }
    /// The game shows no advertisement that the player has not asked for.
    void IntersitialAd() {}
    void Energy() {}
    /// Replaces the interstitial, and from then on keeps one loaded.
    void RequestInterstitial();

private:
    void start() override;
    void update(float dt) override;

    void handle(VideoEvent event, const std::string& message);
    void payReward();
    void handleInterstitial(VideoEvent event, const std::string& message);
    RewardedVideos& videos() const;

    RewardedVideos::Subscription subscription_;
    int failedLoads_ = 0;
    std::unique_ptr<RewardedVideos> interstitial;
    RewardedVideos::Subscription interstitialSubscription_;
    int failedInterstitials_ = 0;
    bool rewardRequested = false;
};

/// On the button that offers a video.
class WatchRewardAd final : public Component {
public:
    void Reward();
};

/// Marks a place where a video could be offered. None ever starts by itself.
class WatchAdOnEnable final : public Component {};

} // namespace tf
