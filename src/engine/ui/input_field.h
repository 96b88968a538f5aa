#pragma once

#include "engine/input/key.h"
#include "engine/scene/signal.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"

namespace tf {

class RectTransform;
class Text;

/// One line of text that the player can type into while it is the selection.
class InputField final : public Selectable {
public:
    /// After every change that the player makes.
    Signal<std::string> onValueChanged;
    /// When the field loses the keyboard, however that happens.
    Signal<std::string> onEndEdit;
    /// On the return key.
    Signal<std::string> onSubmit;

    /// In characters.
    std::size_t maxLength = 32;
    /// Takes only the digits of what is typed, as a number field does.
    bool digitsOnly = false;
    /// Goes on taking keys after the return key, as a chat line does.
    bool keepsFocus = false;

    Ref<Text> label;
    /// Active while the field is empty.
    Ref<GameObject> placeholder;
    /// A child of the label, anchored to its left edge.
    Ref<RectTransform> caret;
    /// Active while the field has the keyboard.
    Ref<GameObject> highlight;

    const std::string& text() const { return line_.text(); }
    /// Fires nothing.
    void setText(std::string text);

    bool focused() const { return focused_; }

    bool takesKeys() const override { return true; }
    void onSelected() override;
    void onDeselected() override;
    void OnPointerDown(const Pointer& pointer) override;

private:
    void update(float dt) override;
    void lateUpdate(float dt) override;

    void edit(Key key);
    void finishOn(Key key);
    void showCaret();
    float widthToCaret() const;

    LineEditor line_;
    /// Where the part in view starts, when the line is longer than the field.
    std::size_t firstShown_ = 0;
    float sinceLastKey_ = 0;
    bool focused_ = false;
};

} // namespace tf
