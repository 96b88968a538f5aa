#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tf {

class Game;
class GameObject;
class Scene;

// The steps that the menu's host, join and level buttons have in common.

/// Hosts on the current port, or on another if a discovered server has that one. False after telling the
/// player why it could not. `chosen` if the player asked to host, rather than to play a level alone.
bool hostOnFreePort(Game& game, bool chosen);

/// Stops whichever role this device plays and shows the matching notice. False if it plays none.
bool leaveSession(Game& game, const std::string& stoppedHosting, const std::string& disconnected);

/// What a button says that starts a session, or ends the running one.
std::string sessionButtonText(Game& game, const std::string& offline);

/// Closes one of the multiplayer pages and its tab bar, and opens the home screen.
void returnToHomeScreen(Scene& scene, const std::string& pagePath);

/// Removes the entries of a list, and keeps them out of this frame's picture too.
void clearList(GameObject& list);

/// Shows the text under the title "Message!".
void showNotice(Scene& scene, const std::string& text);

/// Nothing unless the whole text, blanks around it aside, is a whole number within the bounds.
std::optional<int> parseWhole(std::string_view text, int least, int most);
std::optional<std::uint16_t> parsePort(std::string_view text);
std::string_view trimmed(std::string_view text);

} // namespace tf
