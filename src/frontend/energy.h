#pragma once

#include "engine/scene/component.h"

#include <ctime>
#include <vector>

namespace tf {

class Image;

/// Stores a full count, and the present as the moment at which it is full.
void refillEnergy(Game& game);

/// Works the energy count out from the moment at which it is full. Nothing spends it.
class Energy final : public Component {
public:
    static constexpr int full = 7;

    bool energyOn = false;
    int energy = 0;

    /// Leaves the count alone, and writes the preference store out.
    void DepleteEnergy();
    void WatchAd();

private:
    void start() override;
    void update(float dt) override;
    Routine restore();

    std::time_t energyFullAt = 0;
};

class CheckForLowEnergy final : public Component {
public:
    bool energyOn = false;

private:
    void start() override;
};

/// The energy meter. While nothing spends energy there is nothing to show, so it removes its parts.
class DisplayEnergy final : public Component {
public:
    Ref<Image> meter;
    std::vector<Ref<GameObject>> objects;

private:
    void start() override;
    void update(float dt) override;

    int count = 0;
};

} // namespace tf
