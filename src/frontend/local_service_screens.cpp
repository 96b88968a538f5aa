/*
 * Draws the local video and achievement services by polling them in every update. The video screen
 * opens and closes its panel when the service's showing state changes, so closing goes through the
 * service first. The popup takes one achievement at a time and runs a routine for it.
 */
#include "frontend/local_service_screens.h"

#include "engine/services/local_game_platform.h"
#include "engine/services/local_rewarded_videos.h"
#include "engine/ui/text.h"
#include "frontend/counters.h"
#include "frontend/interface_sound.h"
#include "frontend/panels.h"

#include <fmt/core.h>

#include <cmath>

namespace tf {
namespace {

constexpr float popupSeconds = 3.5f;
constexpr float secondsBetweenPopups = 0.6f;

} // namespace

void VideoScreen::update(float dt) {
    auto& videos = shared<LocalRewardedVideos>();
    // True only in the update where the state changes; the flag for an unsaved reward is cleared
    // then, so it cannot carry over to the next clip.
    if (std::exchange(open_, videos.isShowing()) != videos.isShowing()) {
        open_ ? openPanel(object()) : closePanel(object());
        rewardUnsaved_ = false;
    }
    if (!open_) return;
    videos.advance(dt);
    showProgress(videos.secondsLeft());
}

void VideoScreen::showProgress(float secondsLeft) {
    // Only an exact zero counts as watched. Until then the countdown rounds up, so 2.3 seconds
    // left read as 3.
    const bool watched = secondsLeft == 0;
    pose(LocalRewardedVideos::clipSeconds - secondsLeft);
    countdown->text = !watched ? fmt::format("{} counters in {}...", rewardCounters, std::ceil(secondsLeft))
                      : rewardUnsaved_ ? fmt::format("The {} counters could not be saved.", rewardCounters)
                                       : fmt::format("You earned {} counters!", rewardCounters);
    closeLabel->text = watched ? "Done" : "Skip";
}

void VideoScreen::close() {
    shared<LocalRewardedVideos>().close();
}

void AchievementPopup::update(float dt) {
    auto& platform = shared<LocalGamePlatform>();
    // Comes before the busy check, so that saving goes on while a popup is up.
    platform.saveWhenDue(dt);
    if (busy_) return;
    if (const auto achievement = platform.takePopup()) run(announce(*achievement));
}

// Takes the identifier by value, since the routine may outlive the caller's variable.
Routine AchievementPopup::announce(std::string achievement) {
    busy_ = true;
    text->text = titles[achievement];
    openPanel(object());
    playInterfaceSound(*this, "ui/achievement");
    co_await seconds(popupSeconds);
    closePanel(object());
    // Still busy during this gap, so that two popups do not run together.
    co_await seconds(secondsBetweenPopups);
    busy_ = false;
}

} // namespace tf
