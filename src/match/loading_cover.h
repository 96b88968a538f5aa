#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Covers the menu while the party is only passing through it, from one level to the next.
class DisplayLoadingOnReconnect final : public Component {
public:
    Ref<GameObject> loadingObject;

private:
    void start() override;
};

/// Does nothing in a scene without a cover.
void showLoadingCover(Scene& scene, bool shown);

/// Shows a message for a while if the last game that was joined failed.
class JoinedBadGame final : public Component {
public:
    Ref<GameObject> message;

private:
    void start() override;
    Routine showMessage();
};

} // namespace tf
