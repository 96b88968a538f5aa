#pragma once

#include "engine/scene/component.h"

namespace tf {

class EscMenu;
class InputField;
class Text;

/// What the buttons of the pause menu and its options page do. Each sets only the fields that it needs.
class SetOptions final : public Component {
public:
    /// Which switch, if any, `text` shows as "ON" or "OFF".
    bool isVsync = false;
    bool isAA = false;
    Ref<Text> text;
    Ref<InputField> inputField;
    Ref<EscMenu> esc;
    Ref<GameObject> LArrow, RArrow;
    /// The pause menu's three pages.
    Ref<GameObject> options, menu, keybinds;

    void Vsync();
    void AA();
    void SetName();
    void Resume();
    void MainMenu();
    void Quit();
    void SwitchArrow();
    void SwitchOptions();
    void OpenKeybinds();
    void Back();
    void BackKey();

private:
    void switchedOn() override;
    /// The settings page and the pause menu change the same values, so a switch's label follows the value.
    void lateUpdate(float dt) override;
    void showSwitch();
};

} // namespace tf
