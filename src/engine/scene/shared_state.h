#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace tf {

/// What a game keeps across scenes beside the engine's own systems: one record of each type.
class SharedState final {
public:
    template <class T, class... Args>
    T& provide(Args&&... args) {
        auto record = std::make_shared<T>(std::forward<Args>(args)...);
        records_.insert(records_.begin(), {&typeid(T), record});
        return *record;
    }

    /// The record that was provided last for the type. Throws MissingReference if there is none.
    template <class T>
    T& get() const {
        return *static_cast<T*>(find(typeid(T)));
    }

private:
    struct Record {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };
    void* find(const std::type_info& type) const;

    std::vector<Record> records_;
};

} // namespace tf
