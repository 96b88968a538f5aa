/*
 * Turns basic values into bytes, low byte first, and back. The writer clips or clamps what exceeds
 * the limits, while the reader throws MalformedMessage for it. Reads all go through take, which
 * checks that enough bytes are left.
 */
#include "engine/net/bytes.h"

#include "engine/net/printable_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace tf {
namespace {

constexpr int bitsPerByte = 8;
constexpr int bitsPerWord = 16;
constexpr int varintGroupBits = 7;
constexpr std::uint8_t varintMore = 0x80;
constexpr std::uint8_t varintGroup = 0x7f;

bool continuesCharacter(char c) {
    // In UTF-8, every byte of a character after its first has 10 as its top two bits.
    return (static_cast<std::uint8_t>(c) & 0xc0) == 0x80;
}

} // namespace

// The byte at `limit` is the first one left out. While it continues a character, the cut moves
// back to that character's start: "aé" takes three bytes, and a limit of 2 leaves "a".
std::string_view clipText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    while (limit > 0 && continuesCharacter(text[limit])) --limit;
    return text.substr(0, limit);
}

void ByteWriter::word(std::uint16_t value) {
    byte(static_cast<std::uint8_t>(value));
    byte(static_cast<std::uint8_t>(value >> bitsPerByte));
}

void ByteWriter::varint(std::uint32_t value) {
    // The low groups go first, each flagged that more follow: 300 is sent as 0xac 0x02, which is
    // 0x2c with the flag, then 300 >> 7 = 2.
    for (; value > varintGroup; value >>= varintGroupBits) byte((value & varintGroup) | varintMore);
    byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::real(float value) {
    // NaN needs its own test because clamp would let it through; an infinity becomes the largest
    // legal value.
    const float legal = std::isnan(value) ? 0.0f : std::clamp(value, -maxRealMagnitude, maxRealMagnitude);
    const auto bits = std::bit_cast<std::uint32_t>(legal);
    word(static_cast<std::uint16_t>(bits));
    word(static_cast<std::uint16_t>(bits >> bitsPerWord));
}

void ByteWriter::text(std::string_view value) {
    value = clipText(value, maxTextBytes);
    varint(static_cast<std::uint32_t>(value.size()));
    for (const char c : value) byte(static_cast<std::uint8_t>(c));
}

std::uint16_t ByteReader::word() {
    const ByteView bytes = take(2);
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << bitsPerByte);
}

std::uint32_t ByteReader::varint() {
    // Five groups carry up to 35 bits, so the sum is kept in 64 and a value beyond 32 bits is
    // refused instead of losing its top.
    std::uint64_t value = 0;
    for (int shift = 0; shift < std::numeric_limits<std::uint32_t>::digits; shift += varintGroupBits) {
        const std::uint8_t next = byte();
        value |= static_cast<std::uint64_t>(next & varintGroup) << shift;
        if (value > std::numeric_limits<std::uint32_t>::max()) break;
        if (!(next & varintMore)) return static_cast<std::uint32_t>(value);
    }
    throw MalformedMessage("a number is too long");
}

std::uint32_t ByteReader::varintUpTo(std::size_t limit) {
    const std::uint32_t value = varint();
    if (value > limit) throw MalformedMessage("a value is out of range");
    return value;
}

float ByteReader::real() {
    const std::uint32_t low = word();
    const std::uint32_t high = word();
    const auto value = std::bit_cast<float>(low | high << bitsPerWord);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(value) <= maxRealMagnitude)) throw MalformedMessage("a number is not finite or too large");
    return value;
}

std::string ByteReader::text() {
    const ByteView bytes = take(varintUpTo(maxTextBytes));
    return printableText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// The result points into the bytes that the reader was given, so it is valid only as long as they
// are.
ByteView ByteReader::take(std::size_t count) {
    if (count > rest_.size()) throw MalformedMessage("the message is cut short");
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

void ByteReader::expectEnd() const {
    if (!atEnd()) throw MalformedMessage("the message is too long");
}

} // namespace tf
