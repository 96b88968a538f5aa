#pragma once

#include "engine/net/codec.h"
#include "engine/net/protocol.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace tf {

class NetworkBehaviour;

/// Who may send a message.
enum class Sender {
    owner,  ///< A command from the object's owner.
    host,   ///< A command that counts only on the host itself.
    server, ///< A call to all clients.
};

/// A member of a NetworkBehaviour that runs one of its methods on other peers.
class RemoteCall {
public:
    RemoteCall(const RemoteCall&) = delete;
    RemoteCall& operator=(const RemoteCall&) = delete;

    std::string_view name() const { return name_; }
    Sender sender() const { return sender_; }
    WireId wireId() const { return wireId_; }

    /// Runs the handler with the arguments of a message, unless they are malformed, which throws.
    virtual void receive(MessageReader& arguments) const = 0;

protected:
    RemoteCall(NetworkBehaviour* behaviour, std::string_view name, Sender sender);
    virtual ~RemoteCall() = default;

    /// Sends the message wherever it has to go. True if the handler is to run on this peer as well.
    bool route(ByteView arguments) const;
    /// A handler that fails ends by itself, like any other callback, and not together with its caller.
    void run(const std::function<void()>& handler) const;
    /// Counts a message whose values no honest peer sends, and which is therefore dropped.
    void dropMeaningless() const;

private:
    friend class NetworkIdentity;

    NetworkBehaviour* behaviour_;
    std::string_view name_;
    Sender sender_;
    WireId wireId_ = 0;
};

/// The rule that a message's values must keep to, beside the lengths and finite numbers that the layer
/// guarantees: a const method of the behaviour, taking the message's arguments, that says whether an honest
/// peer could have sent them.
template <class Check>
concept Meaning = std::is_member_function_pointer_v<Check>;

template <class... Args>
class TypedRemoteCall : public RemoteCall {
public:
    /// A call with values that break the message's rule goes nowhere, as it would arrive nowhere.
    void operator()(const Args&... arguments) const {
        if (!meaningful(arguments...)) return dropMeaningless();
        ByteWriter encoded;
        (encode(encoded, arguments), ...);
        if (route(encoded.view())) run([&] { handler_(arguments...); });
    }

    /// Whether the values keep to the message's rule. A message without a rule takes any.
    bool meaningful(const Args&... arguments) const { return !meaning_ || meaning_(arguments...); }

protected:
    template <class Behaviour, class Method>
    TypedRemoteCall(Behaviour* behaviour, std::string_view name, Method method, Sender sender)
        : RemoteCall(behaviour, name, sender), handler_(std::bind_front(method, behaviour)) {}

    template <class Behaviour, class Method, Meaning Check>
    TypedRemoteCall(Behaviour* behaviour, std::string_view name, Method method, Check check, Sender sender)
        : TypedRemoteCall(behaviour, name, method, sender) {
        meaning_ = std::bind_front(check, behaviour);
    }

private:
    void receive(MessageReader& in) const final {
        const std::tuple<Args...> arguments{decoded<Args>(in)...};
        in.expectEnd();
        if (!std::apply([this](const Args&... values) { return meaningful(values...); }, arguments))
            return dropMeaningless();
        run([&] { std::apply(handler_, arguments); });
    }

    std::function<void(const Args&...)> handler_;
    std::function<bool(const Args&...)> meaning_;
};

/// A message to the server. On the server it runs at once, whoever owns the object. A client's counts
/// only if that client owns the object, and is dropped quietly otherwise.
template <class... Args>
class Command final : public TypedRemoteCall<Args...> {
public:
    template <class Behaviour, class Method>
    Command(Behaviour* behaviour, std::string_view name, Method method, Sender sender = Sender::owner)
        : TypedRemoteCall<Args...>(behaviour, name, method, sender) {}
    template <class Behaviour, class Method, Meaning Check>
    Command(Behaviour* behaviour, std::string_view name, Method method, Check meaning,
            Sender sender = Sender::owner)
        : TypedRemoteCall<Args...>(behaviour, name, method, meaning, sender) {}
};

/// A message from the server to every client. The host's own client gets it at once.
template <class... Args>
class Rpc final : public TypedRemoteCall<Args...> {
public:
    template <class Behaviour, class Method>
    Rpc(Behaviour* behaviour, std::string_view name, Method method)
        : TypedRemoteCall<Args...>(behaviour, name, method, Sender::server) {}
    template <class Behaviour, class Method, Meaning Check>
    Rpc(Behaviour* behaviour, std::string_view name, Method method, Check meaning)
        : TypedRemoteCall<Args...>(behaviour, name, method, meaning, Sender::server) {}
};

} // namespace tf
