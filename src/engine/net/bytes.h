#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Limits on what travels. A writer keeps to them by itself, so only a foreign sender can break them.
constexpr std::size_t maxTextBytes = 512;
constexpr std::size_t maxListLength = 1024;
constexpr float maxRealMagnitude = 1e9f;

/// Thrown for bytes that no copy of this program would have sent.
class MalformedMessage final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The longest beginning of a UTF-8 text that fits in `limit` bytes and splits no character.
std::string_view clipText(std::string_view text, std::size_t limit);

class ByteWriter final {
public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void word(std::uint16_t value);
    /// Seven bits to a byte, so that small numbers take one.
    void varint(std::uint32_t value);
    /// Clamps to the legal range and sends "not a number" as 0: a physics glitch must not cost a connection.
    void real(float value);
    /// Clips a text that is too long.
    void text(std::string_view value);
    void append(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    ByteView view() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); }

private:
    Bytes bytes_;
};

/// Reads what a ByteWriter wrote. Every operation throws MalformedMessage rather than give a bad value.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    std::uint8_t byte() { return take(1).front(); }
    std::uint16_t word();
    std::uint32_t varint();
    std::uint32_t varintUpTo(std::size_t limit);
    float real();
    /// Broken UTF-8, control characters and direction marks are left out.
    std::string text();
    ByteView take(std::size_t count);

    ByteView rest() const { return rest_; }
    bool atEnd() const { return rest_.empty(); }
    void expectEnd() const;

private:
    ByteView rest_;
};

} // namespace tf
