#pragma once

#include "engine/scene/signal.h"

#include <array>
#include <string>

namespace tf {

/// A button that takes the party into a match, hosting one first if this device does not yet.
class LevelStart : public Component {
public:
    void StartLevel();
    /// Starts the level in a moment, if the player has energy left.
    Routine WaitForAd();

protected:
    virtual void writeSettings() = 0;
    virtual std::string serverNameSuffix() const = 0;

private:
    Routine launch();
    Routine WaitForServer();
};

/// Starts a free-for-all with the settings made in the menu.
class MultiplayerStart final : public LevelStart {
private:
    void writeSettings() override;
    std::string serverNameSuffix() const override { return "s FFA Server!"; }
};

/// Starts one campaign level, shows its grade in the button's first child, and stays locked until the
/// level before it is won.
class StartCampaignLevel final : public LevelStart {
public:
    static constexpr std::array grades{"F",      "F Plus", "D",      "D Plus", "C",
                                       "C Plus", "B",      "B Plus", "A",      "A Plus"};

    /// For the share of health, in percent, with which a level was won.
    static std::string gradeFor(float record);
    /// A won level's record: the share of its starting health, in percent, that the fighter kept.
    static float recordFor(float health, int startHealth);

    enum class Progress { locked, open, won };

    int gameMode = 0;
    int numBots = 0;
    int chunkID = 0; ///< The level, counted from 0.
    int health = 200;
    int botHealth = 100;
    /// On the first frame, for the button to dress itself by.
    Signal<Progress> progressKnown;

private:
    void start() override;
    void writeSettings() override;
    std::string serverNameSuffix() const override { return "s Campaign Server!"; }
};

} // namespace tf
