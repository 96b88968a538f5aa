#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace tf {

/// Thrown on using something that is not there. It ends the running callback or routine, nothing more.
class MissingReference final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwEmptyHandle();

/// The generation counters behind all handles of one scene. A counter's address never changes.
class Generations final {
public:
    std::uint32_t* acquire();
    void release(std::uint32_t* counter);

private:
    std::deque<std::uint32_t> counters_;
    std::vector<std::uint32_t*> free_;
};

/// Something that a Ref can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

private:
    template <class T>
    friend class Ref;
    friend class Scene;

    std::uint32_t* generation_ = nullptr;
};

/// A handle to an object or component that reads empty once its target is destroyed.
/// `->` and `*` on an empty handle throw MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) watch(*target);
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return counter_ && *counter_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throwEmptyHandle();
        return *target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    void watch(const Referable& target) {
        counter_ = target.generation_;
        if (counter_) generation_ = *counter_;
    }

    T* target_ = nullptr;
    const std::uint32_t* counter_ = nullptr;
    std::uint32_t generation_ = 0;
};

} // namespace tf
