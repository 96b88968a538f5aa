/*
 * Finds the relay that this peer has authority over, and passes received lines to the party page.
 */
#include "match/chat_interfacer.h"

#include "engine/scene/scene.h"
#include "match/my_party.h"

namespace tf {

Ref<ChatInterfacer> ChatInterfacer::own(const Scene& scene) {
    for (const auto& relay : scene.all<ChatInterfacer>()) {
        if (relay->hasAuthority()) return relay;
    }
    return {};
}

// Without a party page in the scene, the line is dropped.
void ChatInterfacer::show(const std::string& message) {
    if (const auto party = scene().first<MyParty>()) party->CreateChat(message);
}

} // namespace tf
