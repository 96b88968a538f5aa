/*
 * Edits one line of text while the field is focused. In each frame update feeds keys and typed
 * text into line_, and lateUpdate then shows the result in the label. firstShown_ and the caret
 * are both offsets into the same text, and their difference decides how far the line scrolls.
 */
#include "engine/ui/input_field.h"

#include "engine/game.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tf {
namespace {

constexpr float blinkPeriod = 1;

UiFrame frameOf(const Text& label) {
    return label.object().get<RectTransform>()->frame();
}

std::string digitsOf(std::string_view typed) {
    std::string digits;
    std::ranges::copy_if(typed, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

} // namespace

void InputField::setText(std::string text) {
    // Setting the same text again leaves the scroll position alone.
    if (text == line_.text()) return;
    line_.setText(std::move(text));
    firstShown_ = 0;
}

void InputField::onSelected() {
    focused_ = true;
    sinceLastKey_ = 0;
}

void InputField::onDeselected() {
    focused_ = false;
    // Without focus the label shows the text from its start, so the next press must be measured
    // from there.
    firstShown_ = 0;
    onEndEdit.emit(text());
}

void InputField::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    const UiFrame frame = frameOf(*label);
    // Dividing by the scale turns a screen distance into the label's own units: 90 at a scale of
    // 1.5 is 60.
    const float reach = (pointer.position.x - frame.area.min.x) / frame.scale.x;
    line_.moveCaret(firstShown_ + game().fonts().fitting(text().substr(firstShown_), label->font, reach));
}

void InputField::update(float dt) {
    if (!focused_) return;
    sinceLastKey_ = input().keyEvents().empty() ? sinceLastKey_ + dt : 0;
    // A copy, since text() refers to the line that the edits below change.
    const std::string before = text();
    for (const KeyEvent& event : input().keyEvents())
        if (event.down) edit(event.key);
    // Keeps the character before the caret in view when it moves left. After erasing, this also
    // keeps firstShown_ within the shortened text, as substr requires.
    firstShown_ = std::min(firstShown_, line_.before(line_.caret()));
    line_.insert(digitsOnly ? digitsOf(input().typedText()) : input().typedText(), maxLength);
    if (text() != before) onValueChanged.emit(text());
    // A second pass, so that onSubmit carries the text typed in this frame and comes after
    // onValueChanged. Repeats are skipped, so holding the return key submits once.
    for (const KeyEvent& event : input().keyEvents())
        if (event.down && !event.repeat) finishOn(event.key);
}

void InputField::edit(Key key) {
    const std::size_t at = line_.caret();
    switch (key) {
    case Key::Left: line_.moveCaret(line_.before(at)); break;
    case Key::Right: line_.moveCaret(line_.after(at)); break;
    case Key::Home: line_.moveCaret(0); break;
    case Key::End: line_.moveCaret(text().size()); break;
    case Key::Backspace: line_.eraseTo(line_.before(at)); break;
    case Key::Delete: line_.eraseTo(line_.after(at)); break;
    default: break;
    }
}

void InputField::finishOn(Key key) {
    const bool submitted = key == Key::Return || key == Key::KeypadEnter;
    // Escape gives up the selection without submitting.
    if (key == Key::Escape || (submitted && !keepsFocus)) game().ui().select(nullptr);
    if (submitted) onSubmit.emit(text());
}

void InputField::lateUpdate(float) {
    placeholder->setActive(text().empty());
    highlight->setActive(focused_);
    // Visible for the first half of each period since the last key, so the caret stays steady
    // during typing.
    caret->object().setActive(focused_ && std::fmod(sinceLastKey_, blinkPeriod) < blinkPeriod / 2);
    if (focused_)
        showCaret();
    else
        label->text = text();
}

/// Scrolls the line so that the caret is in view.
void InputField::showCaret() {
    // Drops characters from the left until the caret fits. The loop stops at the caret even if the
    // label has no room at all.
    const float room = frameOf(*label).size().x;
    while (firstShown_ < line_.caret() && widthToCaret() > room) firstShown_ = line_.after(firstShown_);
    label->text = text().substr(firstShown_);
    // Cuts off what would run past the right edge.
    label->text.resize(game().fonts().fitting(label->text, label->font, room));
    caret->setOffset({widthToCaret(), 0});
}

float InputField::widthToCaret() const {
    return game().fonts().width(text().substr(firstShown_, line_.caret() - firstShown_), label->font);
}

} // namespace tf
