#pragma once

#include "engine/scene/component.h"

namespace tf {

class Button;
class InputField;
class MoveTextWithClick;
class Text;

/// Numbers the level buttons below it, one for each campaign level, the last level first.
class NumberLevels final : public Component {
private:
    void start() override;
};

/// Reopens the campaign page when the menu is asked to, through the navigator on its object.
class OpenCampaign final : public Component {
private:
    void start() override;
};

/// Locks the play button while this device is a guest of another.
class DisablePlayOnClient final : public Component {
public:
    Ref<Button> button;
    Ref<Text> text;
    Ref<MoveTextWithClick> moveText;

private:
    void update(float dt) override;
};

/// Serves a field for the host's address, or one for the number of bots.
class SetIP final : public Component {
public:
    Ref<InputField> mainInputField;
    int result = 0; ///< The number of bots last read.

    void ValueChanged();
    void PlayerNumValueChanged();

private:
    void start() override;
};

} // namespace tf
