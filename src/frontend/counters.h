#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace tf {

class Preferences;
class Text;

/// Shows the balance of counters, the shop's currency.
class CreditsDisplay final : public Component {
public:
    static constexpr int startingBalance = 250;

    Ref<Text> text;

    void UpdateAmount();

private:
    void switchedOn() override;
};

/// The most counters that a player can hold: as many as the wallet shows whole.
inline constexpr int mostCounters = 999'999'999;

/// The balance held to 0 ... `mostCounters`, whatever the file says.
int balanceIn(const Preferences& prefs);

/// What a day's first visit, or a watched video, pays.
inline constexpr int rewardCounters = 125;

/// Changes the balance, together with whatever `alongside` stores, and saves it at once; then shows it. If it
/// cannot be saved nothing changes, and it returns false for the caller to tell the player.
bool changeBalance(const Component& source, int amount, const std::function<void()>& alongside = {});

/// The end of a sentence that says why something could not be saved: ", because the disk is full."
std::string becauseUnsaved(const Component& source);

} // namespace tf
