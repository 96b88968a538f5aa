#pragma once

#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "frontend/panels.h"
#include "support/ui_driver.h"

// Ways through the menu, as a player takes them.
namespace tf {

inline Network& networkOf(TestGame& game) {
    return game.game().network();
}

/// The text of the message dialog, which is then dismissed. Empty if none is showing.
inline std::string takeMessage(TestGame& game) {
    GameObject& dialog = *game.scene().find(messageDialogPath);
    if (!dialog.get<Panel>()->isOpen()) return "";
    const GameObject& body = dialog.child(1).child(1);
    std::string text = body.child(1).get<Text>()->text;
    click(game, body.child(2));
    return text;
}

/// From the home screen to "Join", "Host" or "Party".
inline void openPartyPage(TestGame& game, const std::string& page) {
    click(game, "Canvas/Minor/Multiplayer");
    click(game, "Canvas/JoinMinor/" + page);
}

inline void hostOn(TestGame& game, const std::string& port, const std::string& name = "") {
    openPartyPage(game, "Host");
    typeInto(game, "Canvas/Host/Box/Body/Settings/Name", name);
    typeInto(game, "Canvas/Host/Box/Body/Settings/Port", port);
    click(game, "Canvas/Host/Box/Body/Settings/Host");
}

inline void joinByAddress(TestGame& game, const std::string& address, int port) {
    openPartyPage(game, "Join");
    typeInto(game, "Canvas/Join/Box/Body/Typed/Address", address);
    typeInto(game, "Canvas/Join/Box/Body/Typed/Port", std::to_string(port));
    click(game, "Canvas/Join/Box/Body/Typed/Join");
}

inline void pressLevel(TestGame& game, int number) {
    click(game, "Canvas/Minor/SinglePlayer");
    click(game, "Canvas/Campaign/Box/Body/Scroll/View/Levels/Level" + std::to_string(number));
}

} // namespace tf
