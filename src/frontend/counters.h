#pragma once

#include "engine/scene/component.h"

namespace tf {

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

/// What a day's first visit, or a watched video, pays.
inline constexpr int rewardCounters = 125;

/// Changes the balance and shows it.
void addCounters(const Component& source, int amount);

} // namespace tf
