#pragma once

#include <string>
#include <string_view>

namespace tf {

/// One line of UTF-8 with a caret. Positions are byte offsets, and never fall inside a character.
class LineEditor final {
public:
    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }

    /// Puts the caret at the end.
    void setText(std::string text);
    void moveCaret(std::size_t position);
    /// Leaves out control characters, and whatever would take the line past `maxLength` characters.
    void insert(std::string_view typed, std::size_t maxLength);
    /// Removes what lies between the caret and that position.
    void eraseTo(std::size_t position);

    std::size_t before(std::size_t position) const;
    std::size_t after(std::size_t position) const;

private:
    std::string text_;
    std::size_t caret_ = 0;
};

} // namespace tf
