/*
 * Rebuilds the list of players at intervals from the fighters' name tags, and handles chat both
 * ways: Send passes a typed line to this player's relay, and CreateChat adds a line to the window.
 */
#include "match/my_party.h"

#include "engine/render/world_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "fighter/setup_loading.h"
#include "match/chat_interfacer.h"
#include "match/player_management.h"
#include "match/session.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr int framesBetweenLists = 120;

} // namespace

void MyParty::update(float) {
    // The count has to pass 120, so the list is rebuilt on every 121st update.
    if (++count <= framesBetweenLists) return;
    count = 0;
    listPlayers();
}

void MyParty::listPlayers() {
    clearList(*parent);
    for (const auto& player : scene().all<ActualPlayerCheck>()) {
        const auto setup = player->object().get<SetupLoading>();
        if (setup && setup->nameTag)
            addLine(playerName, *parent, setup->nameTag->child(0).get<WorldText>()->text);
    }
}

void MyParty::Send() {
    if (input->text().empty()) return;
    const std::string line = shared<SyncData>().name + ": " + input->text();
    if (const auto relay = ChatInterfacer::own(scene())) {
        relay->CmdSendChat(line);
    } else {
        // With no relay to carry it, the line appears on this device alone.
        CreateChat(line);
    }
    input->setText("");
}

void MyParty::CreateChat(const std::string& message) {
    chatLines_.push_back(addLine(chatBox, *chatWindow, message));
    if (chatLines_.size() <= maxChatLines) return;
    // The 101st line removes the oldest, both its object and its entry, which keeps the deque in
    // step with the window.
    chatLines_.front()->destroy();
    chatLines_.pop_front();
}

GameObject& MyParty::addLine(const Template& line, GameObject& list, const std::string& text) {
    GameObject& added = scene().instantiate(line, list);
    added.get<Text>()->text = text;
    return added;
}

} // namespace tf
