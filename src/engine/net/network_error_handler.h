#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tf {

/// Takes the network layer's error texts. A game derives from it to show them to the player.
class NetworkErrorHandler : public Component {
public:
    /// Logs the text.
    virtual void ErrorSend(const std::string& text);
};

} // namespace tf
