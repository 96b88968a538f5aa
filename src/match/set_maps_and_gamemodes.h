#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tf {

class Preferences;
class ShopCatalogue;
class Toggle;
enum class ShopItemType;

/// Whether the player may choose that map or mode: it is free, or it has been bought.
bool mayPlay(const Preferences& prefs, const ShopCatalogue& shop, ShopItemType kind, int id);

/// A toggle that puts one map or one game mode into the free-for-all's draw, and remembers the choice.
class SetMapsAndGamemodes final : public Component {
public:
    static constexpr int freeOfCharge = 999;

    bool isMap = false;
    bool isGamemode = false;
    int id = 0;                   ///< Of the map or the mode.
    int specialID = freeOfCharge; ///< The shop item that unlocks it.
    Ref<Toggle> toggle;

    void ToggleSetting(bool state);
    /// Locks or unlocks the toggle by what the player owns.
    void UpdateIntereact();

private:
    void start() override;
    Routine publishAtEndOfFrame();
    void publish(bool state);
    void switchOn();
    bool owned() const;
    std::string key() const;
};

} // namespace tf
