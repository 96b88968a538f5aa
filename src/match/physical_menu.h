#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tf {

class RigidBody;

// A menu that is worked with a fighter's body: a switch for host or join, a block for each game mode,
// and a spike to start.

class StartGame final : public Component {
public:
    bool started = false;
    bool isHost = true;
    int gamemode = 0;
    Ref<GameObject> ip;       ///< The address entry, shown for joining.
    Ref<GameObject> numEnter; ///< The count entry, shown for hosting.
    Ref<GameObject> error;

    /// Hosts or joins, once, unless a session is active already.
    void StartHost();
    void ConnectionError(const std::string& message);

private:
    void update(float dt) override;
    Routine Error();
};

class HostSwitch final : public Component {
public:
    Ref<StartGame> startGame;
    Ref<RigidBody> rb;

private:
    void update(float dt) override;
};

class GameModeSet final : public Component {
public:
    Ref<StartGame> startGame;
    int gamemode = 0;

private:
    void contactBegan(const Contact& contact) override;
    Routine choose();
};

class LoadGameSpike final : public Component {
public:
    Ref<StartGame> startGame;

private:
    void contactBegan(const Contact& contact) override;
};

} // namespace tf
