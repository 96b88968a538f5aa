/*
 * Edits a UTF-8 string by byte offset, telling a character's first byte from its continuation
 * bytes. before() and after() give positions on character boundaries; moveCaret() and eraseTo()
 * take a position as it is and do not look for a boundary themselves.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>
#include <cctype>

namespace tf {
namespace {

bool startsCharacter(char byte) {
    constexpr unsigned topBits = 0xc0, continuation = 0x80;
    return (static_cast<unsigned char>(byte) & topBits) != continuation;
}

} // namespace

void LineEditor::setText(std::string text) {
    text_ = std::move(text);
    caret_ = text_.size();
}

void LineEditor::moveCaret(std::size_t position) {
    caret_ = std::min(position, text_.size());
}

void LineEditor::insert(std::string_view typed, std::size_t maxLength) {
    auto length = static_cast<std::size_t>(std::ranges::count_if(text_, startsCharacter));
    for (const char byte : typed) {
        if (std::iscntrl(static_cast<unsigned char>(byte))) continue;
        // Only first bytes count, so the rest of a character still gets in at the limit: with 4 of
        // 5 taken, both bytes of a two-byte character go in.
        if (startsCharacter(byte) && ++length > maxLength) return;
        text_.insert(caret_++, 1, byte);
    }
}

void LineEditor::eraseTo(std::size_t position) {
    const std::size_t first = std::min(caret_, position);
    text_.erase(first, std::max(caret_, position) - first);
    caret_ = first;
}

std::size_t LineEditor::before(std::size_t position) const {
    while (position > 0 && !startsCharacter(text_[--position])) {
    }
    return position;
}

std::size_t LineEditor::after(std::size_t position) const {
    // At the end this reads the string's null terminator, which counts as a start and stops the
    // loop.
    while (position < text_.size() && !startsCharacter(text_[++position])) {
    }
    return position;
}

} // namespace tf
