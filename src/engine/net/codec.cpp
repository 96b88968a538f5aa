/*
 * Defines how each type that can travel in a message becomes bytes and is read back. Nothing in
 * the bytes tells the types or parts apart, so an encode and its decode must go through the same
 * parts in the same order. References to objects travel as network ids, which the reader looks up
 * among the objects known to its own peer.
 */
#include "engine/net/codec.h"

#include "engine/net/network_identity.h"
#include "engine/net/network_objects.h"
#include "engine/scene/game_object.h"

#include <cmath>
#include <limits>

namespace tf {
namespace {

/// A rotation's parts lie within -1 and 1, where 16 bits resolve a few thousandths of a degree.
constexpr float rotationScale = std::numeric_limits<std::int16_t>::max();

// Scales a part to a signed 16-bit number and sends its bits: -1 becomes -32767, sent as 0x8001.
// NaN is replaced first, since clamp would pass it on and rounding it gives no defined result.
void encodeRotationPart(ByteWriter& out, float part) {
    const float legal = std::isnan(part) ? 0.0f : std::clamp(part, -1.0f, 1.0f);
    out.word(static_cast<std::uint16_t>(std::lround(legal * rotationScale)));
}

} // namespace

void encode(ByteWriter& out, bool value) {
    out.byte(value);
}

void decode(MessageReader& in, bool& value) {
    // The single byte 0 or 1 is also a complete varint, so this reads what encode wrote and
    // refuses any larger value.
    value = in.varintUpTo(1) == 1;
}

// The sign goes into the lowest bit, so that small negative numbers are short too.
void encode(ByteWriter& out, int value) {
    // 3 becomes 6, and -3 becomes ~(-6) = 5. The shift is done unsigned, so even the lowest int
    // folds without overflow.
    const auto doubled = static_cast<std::uint32_t>(value) << 1;
    out.varint(value < 0 ? ~doubled : doubled);
}

void decode(MessageReader& in, int& value) {
    const std::uint32_t folded = in.varint();
    // An odd number stands for a negative one: 5 gives ~(5 >> 1) = ~2 = -3.
    value = static_cast<int>(folded & 1 ? ~(folded >> 1) : folded >> 1);
}

void encode(ByteWriter& out, float value) {
    out.real(value);
}

void decode(MessageReader& in, float& value) {
    value = in.real();
}

void encode(ByteWriter& out, const std::string& value) {
    out.text(value);
}

void decode(MessageReader& in, std::string& value) {
    value = in.text();
}

void encode(ByteWriter& out, const Vec2& value) {
    for (const float part : {value.x, value.y}) out.real(part);
}

void decode(MessageReader& in, Vec2& value) {
    for (float* part : {&value.x, &value.y}) *part = in.real();
}

void encode(ByteWriter& out, const Vec3& value) {
    for (const float part : {value.x, value.y, value.z}) out.real(part);
}

void decode(MessageReader& in, Vec3& value) {
    for (float* part : {&value.x, &value.y, &value.z}) *part = in.real();
}

void encode(ByteWriter& out, const Quat& value) {
    for (const float part : {value.w, value.x, value.y, value.z}) encodeRotationPart(out, part);
}

void decode(MessageReader& in, Quat& value) {
    // The cast brings the sign back. The parts are not divided by rotationScale, because
    // normalizing removes any common factor, along with the small errors of rounding.
    for (float* part : {&value.w, &value.x, &value.y, &value.z}) *part = static_cast<std::int16_t>(in.word());
    value = glm::normalize(value); // All zeros become "no rotation".
}

void encode(ByteWriter& out, const Color& value) {
    for (const float part : {value.r, value.g, value.b, value.a}) out.real(part);
}

void decode(MessageReader& in, Color& value) {
    // A real may be as large as maxRealMagnitude, so the range of a colour is enforced here, on
    // arrival.
    for (float* part : {&value.r, &value.g, &value.b, &value.a}) *part = std::clamp(in.real(), 0.0f, 1.0f);
}

void encode(ByteWriter& out, const Ref<GameObject>& value) {
    // An empty reference and an object without an identity both go out as notNetworked.
    const Ref<NetworkIdentity> identity = value ? value->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    out.varint(identity ? identity->netId() : notNetworked);
}

void decode(MessageReader& in, Ref<GameObject>& value) {
    NetworkIdentity* identity = in.objects.find(in.varint());
    value = identity ? Ref<GameObject>(identity->object()) : Ref<GameObject>();
}

} // namespace tf
