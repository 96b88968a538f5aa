#pragma once

namespace tf {

class TemplateLibrary;

/// The objects that stand for a connection: "PlayerConnectLobby" in the menu and "PlayerConnect" in a match.
void registerPlayerObjects(TemplateLibrary& library);

} // namespace tf
