/*
 * Filters a text one character at a time: `firstCharacter` decodes the next one strictly,
 * `printable` judges it, and what passes is copied byte for byte. The result is therefore valid
 * UTF-8, and empty if nothing passes.
 */
#include "engine/net/printable_text.h"

#include <array>
#include <optional>

namespace tf {
namespace {

constexpr char32_t firstPrintable = 0x20;
constexpr char32_t deleteCharacter = 0x7f;
constexpr char32_t lastControl = 0x9f;
constexpr char32_t lastCodePoint = 0x10ffff;
constexpr char32_t firstSurrogate = 0xd800;
constexpr char32_t lastSurrogate = 0xdfff;

struct Range {
    char32_t first;
    char32_t last;
};

/// Direction marks, embeddings, overrides and isolates, and the separators that break a line.
constexpr std::array unprintable{
    Range{0x061c, 0x061c},
    Range{0x200e, 0x200f},
    Range{0x2028, 0x202e},
    Range{0x2066, 0x2069},
};

bool printable(char32_t c) {
    if (c < firstPrintable || (c >= deleteCharacter && c <= lastControl)) return false;
    for (const Range& range : unprintable) {
        if (c >= range.first && c <= range.last) return false;
    }
    return true;
}

/// The character that starts the text, and its length in bytes; nothing if the bytes are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> firstCharacter(std::string_view text) {
    constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xf0 && lead < 0xf8) {
        length = 4;
        c = lead & 0x07u;
    } else if (lead >= 0xe0) {
        length = 3;
        c = lead & 0x0fu;
    } else if (lead >= 0xc0) {
        length = 2;
        c = lead & 0x1fu;
    } else if (lead >= 0x80) {
        return std::nullopt;
    }
    // Leads from 0xf8 up took the three-byte branch and are refused here. The length check keeps
    // the loop from reading past a character that is cut short.
    if (lead >= 0xf8 || text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0u) != 0x80u) return std::nullopt;
        // Each further byte adds six bits: e2 82 ac starts with 2, becomes 0x82 and ends as
        // 0x20ac.
        c = c << 6 | (next & 0x3fu);
    }
    // Refuses a character spelt with more bytes than it needs: c0 af decodes to 0x2f, which is
    // below the 0x80 where two bytes begin.
    const bool overlong = length > 1 && c < leastOfLength[length];
    if (overlong || c > lastCodePoint || (c >= firstSurrogate && c <= lastSurrogate)) return std::nullopt;
    return std::pair{c, length};
}

} // namespace

std::string printableText(std::string_view raw) {
    std::string kept;
    while (!raw.empty()) {
        const auto found = firstCharacter(raw);
        // Only one byte is skipped after a failure, so that an intact character right behind a
        // broken one is kept.
        const std::size_t length = found ? found->second : 1;
        if (found && printable(found->first)) kept.append(raw.substr(0, length));
        raw.remove_prefix(length);
    }
    return kept;
}

} // namespace tf
