/*
 * Packs messages into a shared packet and posts it early when the next one might not fit; the rest
 * waits for `post`.
 */
#include "engine/net/outbox.h"

#include "engine/net/transport.h"

namespace tf {
namespace {

constexpr std::size_t maxHeaderBytes = 5;

} // namespace

void Outbox::add(const Message& message) {
    if (packet_.size() + maxHeaderBytes + message.body.size() > maxPacketBytes) post();
    writeMessage(packet_, message);
}

void Outbox::post() {
    if (packet_.size() == 0) return;
    transport_->send(to_, packet_.view());
    packet_.clear();
}

} // namespace tf
