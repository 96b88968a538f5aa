#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace tf {

/// On a menu button: opens one menu and one panel, and closes the others of their groups.
class UINavigation final : public Component {
public:
    /// Of the buttons among which one is selected.
    static constexpr std::string_view buttonTag = "ButtonMenu";
    /// The one button that keeps the wish to return to the campaign.
    static constexpr std::string_view campaignButton = "SinglePlayer";

    std::vector<Ref<GameObject>> menus;
    int targetMenu = 0;
    Ref<GameObject> enablePanel;
    std::vector<Ref<GameObject>> disablePanel;

    /// Opens `startObject` when the menu starts, unless one of `menus` has been opened by then.
    bool startOpen = false;
    Ref<GameObject> startObject;

    bool selected = false;
    /// A button inside a submenu, which leaves the selection alone.
    bool isChild = false;

    /// Animations that are under way finish first.
    void Switch();
    void Enable(GameObject& target);
    void Disable(GameObject& target);

private:
    void start() override;
    Routine openAtStart();
    Routine switchWhenSettled();
    void showOnly(Ref<GameObject> target, const std::vector<Ref<GameObject>>& group);
    void takeSelection();
};

} // namespace tf
