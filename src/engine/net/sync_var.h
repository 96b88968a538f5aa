#pragma once

#include "engine/net/codec.h"
#include "engine/scene/signal.h"

namespace tf {

class NetworkBehaviour;

/// A member of a NetworkBehaviour whose value travels from the server to every client.
class SyncField {
public:
    SyncField(const SyncField&) = delete;
    SyncField& operator=(const SyncField&) = delete;

    /// On a client, when a message has brought a different value. The message's other fields are in place.
    Signal<> changed;

    virtual void write(ByteWriter& out) const = 0;
    /// Throws if the value is malformed, and changes nothing either way.
    virtual void check(MessageReader& in) const = 0;
    /// Whether the value read differs from the one held before.
    virtual bool read(MessageReader& in) = 0;

protected:
    explicit SyncField(NetworkBehaviour* behaviour);
    virtual ~SyncField() = default;

    void markDirty();

private:
    NetworkBehaviour* behaviour_;
    std::uint32_t dirtyBit_;
};

/// A synchronised value. What a client assigns stays on that client, until the server's next change.
template <class T>
class SyncVar : public SyncField {
public:
    explicit SyncVar(NetworkBehaviour* behaviour, T initial = {})
        : SyncField(behaviour), value_(std::move(initial)) {}

    SyncVar& operator=(T value) {
        if (take(std::move(value))) markDirty();
        return *this;
    }
    SyncVar& operator=(const SyncVar& other) { return *this = other.value_; }
    SyncVar& operator+=(const T& amount) { return *this = value_ + amount; }
    SyncVar& operator-=(const T& amount) { return *this = value_ - amount; }

    const T& get() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    operator const T&() const { return value_; }

private:
    void write(ByteWriter& out) const final { encode(out, value_); }
    void check(MessageReader& in) const final { decoded<T>(in); }
    bool read(MessageReader& in) final { return take(decoded<T>(in)); }

    bool take(T value) {
        if (value == value_) return false;
        value_ = std::move(value);
        return true;
    }

    T value_;
};

/// A short synchronised list; any change sends all of it.
template <class T>
class SyncList final : public SyncVar<std::vector<T>> {
public:
    using SyncVar<std::vector<T>>::SyncVar;
    using SyncVar<std::vector<T>>::operator=;

    void push_back(T item) {
        std::vector<T> longer = this->get();
        longer.push_back(std::move(item));
        *this = std::move(longer);
    }
    void clear() { *this = std::vector<T>(); }

    std::size_t size() const { return this->get().size(); }
    bool empty() const { return this->get().empty(); }
    const T& operator[](std::size_t index) const { return this->get().at(index); }
    auto begin() const { return this->get().begin(); }
    auto end() const { return this->get().end(); }
};

} // namespace tf
