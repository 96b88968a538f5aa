#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tf {

enum class VideoEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

/// An advertising service that holds one rewarded video at a time.
///
/// A provider may report from any thread; handlers only ever run inside `deliverEvents`.
class RewardedVideos {
public:
    /// `message` says why a load failed, and is empty otherwise.
    using Handler = std::function<void(VideoEvent event, const std::string& message)>;
    /// A handler is called for as long as its subscription is kept.
    using Subscription = std::shared_ptr<const Handler>;

    virtual ~RewardedVideos() = default;

    virtual void initialise(const std::string& appId) = 0;
    /// Answers with Loaded or FailedToLoad.
    virtual void load(const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    /// Plays the loaded video and uses it up. Closed ends every showing; Rewarded comes before it only if
    /// the player watched to the end.
    virtual void show() = 0;
    /// A slot of its own for an advertisement between screens. It is loaded and reports like a video.
    virtual std::unique_ptr<RewardedVideos> makeInterstitial() const = 0;

    [[nodiscard]] Subscription subscribe(Handler handler);
    /// Call from the main loop. Events that the handlers cause wait for the next call.
    void deliverEvents();

protected:
    void report(VideoEvent event, std::string message = {});

private:
    struct Report {
        VideoEvent event;
        std::string message;
    };

    std::vector<Report> takeReports();

    std::vector<std::weak_ptr<const Handler>> handlers_;
    std::mutex reportsMutex_;
    std::vector<Report> reports_;
};

} // namespace tf
