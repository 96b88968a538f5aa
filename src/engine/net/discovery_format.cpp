/*
 * Packs a short text into a discovery datagram and takes it out again. Encoding clips the text,
 * turns it into Base64 and puts the header in front; decoding goes the other way and gives up at
 * the first step that fails, so a caller gets either a text to show or nothing.
 */
#include "engine/net/discovery_format.h"

#include "engine/net/printable_text.h"

namespace tf {
namespace {

constexpr std::string_view applicationId = "tumblefire";
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr int bitsPerByte = 8;
constexpr int bitsPerDigit = 6;
constexpr std::size_t digitsPerGroup = 4;

std::string header(DiscoveryKind kind) {
    return std::string(applicationId) + static_cast<char>(kind);
}

// "Hi" is 01001000 01101001, cut into 010010, 000110 and 1001, the last filled up with two zero
// bits: "SGk", then one padding sign. Older bits stay in `bits` above the held ones, and the
// remainder by 64 strips them.
std::string toBase64(std::string_view text) {
    std::string digits;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char c : text) {
        bits = bits << bitsPerByte | c;
        for (held += bitsPerByte; held >= bitsPerDigit; held -= bitsPerDigit) {
            digits += alphabet[(bits >> (held - bitsPerDigit)) % alphabet.size()];
        }
    }
    if (held > 0) digits += alphabet[(bits << (bitsPerDigit - held)) % alphabet.size()];
    while (digits.size() % digitsPerGroup != 0) digits += padding;
    return digits;
}

std::optional<std::string> fromBase64(std::string_view digits) {
    if (digits.size() % digitsPerGroup != 0) return std::nullopt;
    std::string text;
    unsigned bits = 0;
    int held = 0;
    // For empty or all-padding input the search gives `npos`, and adding 1 wraps it to 0, so the
    // loop is skipped and the text is empty.
    for (const char digit : digits.substr(0, digits.find_last_not_of(padding) + 1)) {
        const std::size_t value = alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << bitsPerDigit | static_cast<unsigned>(value);
        held += bitsPerDigit;
        if (held < bitsPerByte) continue;
        held -= bitsPerByte;
        // The cast keeps the low eight bits, which drops those already used. Bits still held at
        // the end are filling and are ignored.
        text += static_cast<char>(bits >> held);
    }
    return text;
}

} // namespace

Bytes encodeDiscovery(DiscoveryKind kind, std::string_view text) {
    // Clipping comes before encoding, so the limit counts bytes of text: 96 of them become 128
    // digits.
    const std::string datagram = header(kind) + toBase64(clipText(text, maxDiscoveryTextBytes));
    return {datagram.begin(), datagram.end()};
}

std::optional<std::string> decodeDiscovery(DiscoveryKind kind, ByteView datagram) {
    const std::string characters(datagram.begin(), datagram.end());
    const std::string expected = header(kind);
    if (!characters.starts_with(expected)) return std::nullopt;
    const auto text = fromBase64(std::string_view(characters).substr(expected.size()));
    // Checked here as well, since a sender need not have clipped its text.
    if (!text || text->size() > maxDiscoveryTextBytes) return std::nullopt;
    std::string shown = printableText(*text);
    if (shown.empty()) return std::nullopt;
    return shown;
}

} // namespace tf
