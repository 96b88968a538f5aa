#pragma once

#include "engine/scene/component.h"

#include <map>
#include <vector>

namespace tf {

class Text;

// An online provider draws its own videos and pop-ups. These draw them for the local ones.

/// On a dialog, which it opens for as long as the built-in clip plays.
class VideoScreen final : public Component {
public:
    Ref<Text> countdown;
    /// The label of the button that closes it.
    Ref<Text> closeLabel;
    /// Draws the clip as it is that many seconds in.
    std::function<void(float)> pose;

    void close();
    /// The reward of the clip that is showing could not be saved, so the screen must not claim it was earned.
    void rewardUnsaved() { rewardUnsaved_ = true; }

private:
    void update(float dt) override;
    /// A match can start in the middle of a clip.
    void destroyed() override { close(); }
    void showProgress(float secondsLeft);

    bool open_ = false;
    bool rewardUnsaved_ = false;
};

/// On a panel, which it opens for a moment for each achievement that is unlocked.
class AchievementPopup final : public Component {
public:
    Ref<Text> text;
    /// By the achievements' identifiers.
    std::map<std::string, std::string> titles;

private:
    void update(float dt) override;
    Routine announce(std::string achievement);

    bool busy_ = false;
};

} // namespace tf
