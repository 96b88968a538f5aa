/*
 * Writes the network layer's error texts to the log as warnings.
 */
#include "engine/net/network_error_handler.h"

#include "engine/core/log.h"

namespace tf {

void NetworkErrorHandler::ErrorSend(const std::string& text) {
    log::warn("{}", text);
}

} // namespace tf
