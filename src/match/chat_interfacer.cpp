#include "match/chat_interfacer.h"

#include "engine/scene/scene.h"
#include "match/my_party.h"

namespace tf {

void ChatInterfacer::show(const std::string& message) {
    if (const auto party = scene().first<MyParty>()) party->CreateChat(message);
}

} // namespace tf
