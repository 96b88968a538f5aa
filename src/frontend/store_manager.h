#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>
#include <vector>

namespace tf {

struct ShopItem;

/// Greets the player when the menu opens: with a free colour the first time, and then with a reward each day.
class StoreManager final : public Component {
public:
    /// The reward's dialog.
    Template message;
    /// The colours that a first launch may give.
    std::vector<const ShopItem*> shopItems;

private:
    void awake() override;
    void start() override { run(greet()); }
    Routine greet();
    void giveDailyReward(const std::string& today);
};

} // namespace tf
