#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <deque>

namespace tf {

class InputField;

/// The party page: who is here, and what they say.
class MyParty final : public Component {
public:
    static constexpr std::size_t maxChatLines = 100;

    Template playerName; ///< One line of the list.
    Ref<GameObject> parent;
    Template chatBox; ///< One line of the chat.
    Ref<GameObject> chatWindow;
    Ref<InputField> input;

    void Send();
    void CreateChat(const std::string& message);

private:
    void update(float dt) override;
    void listPlayers();
    GameObject& addLine(const Template& line, GameObject& list, const std::string& text);

    int count = 0;
    std::deque<Ref<GameObject>> chatLines_;
};

} // namespace tf
