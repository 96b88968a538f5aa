/*
 * Queues events under a lock, whichever thread reports them, and runs the handlers on the thread
 * that calls deliverEvents. The list of handlers has no lock, so subscribe belongs on that thread
 * too.
 */
#include "engine/services/rewarded_videos.h"

#include <utility>

namespace tf {

RewardedVideos::Subscription RewardedVideos::subscribe(Handler handler) {
    std::erase_if(handlers_, [](const auto& known) { return known.expired(); });
    auto subscription = std::make_shared<const Handler>(std::move(handler));
    handlers_.push_back(subscription);
    return subscription;
}

void RewardedVideos::deliverEvents() {
    // The lock is released before a handler runs, so a handler may cause new reports without a
    // deadlock.
    for (const Report& next : takeReports()) {
        const auto handlers = handlers_; // A handler may subscribe another.
        for (const auto& known : handlers) {
            if (const auto handler = known.lock()) (*handler)(next.event, next.message);
        }
    }
}

void RewardedVideos::report(VideoEvent event, std::string message) {
    const std::scoped_lock lock(reportsMutex_);
    reports_.push_back({event, std::move(message)});
}

std::vector<RewardedVideos::Report> RewardedVideos::takeReports() {
    const std::scoped_lock lock(reportsMutex_);
    return std::exchange(reports_, {});
}

} // namespace tf
