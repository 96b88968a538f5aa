#pragma once

#include "engine/net/endpoint.h"

namespace tf {

/// A server that answered a search of the local network.
struct ServerUIObject {
    std::string name;
    int port = 0;
    Endpoint endpoint;

    /// Orders by port; any server comes after none.
    int CompareTo(const ServerUIObject* other) const { return other ? port - other->port : 1; }
    bool operator==(const ServerUIObject&) const = default;
};

} // namespace tf
