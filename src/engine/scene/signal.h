#pragma once

#include "engine/scene/component.h"

namespace tf {

/// An event with any number of listeners. A listener leaves by itself with its component.
template <class... Args>
class Signal final {
public:
    void connect(Component& owner, std::function<void(Args...)> handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        listeners_.push_back({owner, std::move(handler)});
    }

    /// `button.onClick.connect(shop, &Shop::Buy)`
    template <class Owner, class Base, class... Parameters>
    void connect(Owner& owner, void (Base::*method)(Parameters...)) {
        connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void emit(Args... args) const {
        // A copy, since a handler may connect more.
        for (const Listener& listener : std::vector(listeners_))
            if (listener.owner) listener.owner->guarded([&] { listener.handler(args...); });
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Listener> listeners_;
};

} // namespace tf
