#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/net/bytes.h"
#include "engine/scene/ref.h"

#include <algorithm>

namespace tf {

class GameObject;
class NetworkObjects;

/// Reads a message on a peer that knows which objects the ids in it stand for.
class MessageReader final : public ByteReader {
public:
    MessageReader(ByteView bytes, const NetworkObjects& known) : ByteReader(bytes), objects(known) {}

    const NetworkObjects& objects;
};

// A type can be an argument or a synchronised field if it has a pair of functions here.

void encode(ByteWriter& out, bool value);
void encode(ByteWriter& out, int value);
void encode(ByteWriter& out, float value);
void encode(ByteWriter& out, const std::string& value);
void encode(ByteWriter& out, const Vec2& value);
void encode(ByteWriter& out, const Vec3& value);
void encode(ByteWriter& out, const Quat& value);
void encode(ByteWriter& out, const Color& value);
/// An object that is not networked, or that the receiver does not know, arrives as an empty reference.
void encode(ByteWriter& out, const Ref<GameObject>& value);

void decode(MessageReader& in, bool& value);
void decode(MessageReader& in, int& value);
void decode(MessageReader& in, float& value);
void decode(MessageReader& in, std::string& value);
void decode(MessageReader& in, Vec2& value);
void decode(MessageReader& in, Vec3& value);
void decode(MessageReader& in, Quat& value);
void decode(MessageReader& in, Color& value);
void decode(MessageReader& in, Ref<GameObject>& value);

template <class T>
void encode(ByteWriter& out, const std::vector<T>& list) {
    const std::size_t length = std::min(list.size(), maxListLength);
    out.varint(static_cast<std::uint32_t>(length));
    for (std::size_t i = 0; i < length; ++i) encode(out, list[i]);
}

template <class T>
void decode(MessageReader& in, std::vector<T>& list) {
    list.resize(in.varintUpTo(maxListLength));
    for (T& item : list) decode(in, item);
}

template <class T>
T decoded(MessageReader& in) {
    T value{};
    decode(in, value);
    return value;
}

} // namespace tf
