#pragma once

#include "engine/scene/component.h"

namespace tf {

class InputField;
class Text;

/// The account page: restores the player's name and changes it.
class AccountSettings final : public Component {
public:
    /// Shows the name.
    Ref<InputField> text;

    void SetName(const std::string& input);
    // There is no online account to show or leave, so these only write to the log.
    void ShowLeaderboard();
    void ShowAchievements();
    void SignOut();
    void UpdateCount();

private:
    /// Ahead of every first frame, in which name tags read the name.
    void awake() override;
    void start() override { UpdateCount(); }
    /// The pause menu renames the player too.
    void lateUpdate(float dt) override;
};

/// Shows the player's record: the wins, the seconds survived and the player's own kills, each in its own
/// place.
class Achieve final : public Component {
public:
    Ref<Text> winsText;
    Ref<Text> secondsText;
    Ref<Text> killsText;
    int wins = 0;
    int seconds = 0;
    int kills = 0;

private:
    void start() override;
};

} // namespace tf
