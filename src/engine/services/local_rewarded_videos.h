#pragma once

#include "engine/services/rewarded_videos.h"

namespace tf {

/// Rewarded videos without an advertiser: a short built-in clip. This keeps the clip's state; whatever draws
/// it advances it and passes the player's presses on.
class LocalRewardedVideos final : public RewardedVideos {
public:
    static constexpr float clipSeconds = 8;

    void initialise(const std::string& appId) override;
    /// Fails without an app identifier or a unit identifier.
    void load(const std::string& unitId) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    std::unique_ptr<RewardedVideos> makeInterstitial() const override;

    bool isShowing() const { return showing_; }
    float secondsLeft() const { return secondsLeft_; }
    void advance(float seconds);
    void close();

private:
    bool initialised_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    float secondsLeft_ = 0;
};

} // namespace tf
