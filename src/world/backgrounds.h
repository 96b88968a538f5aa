#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace tf {

struct Biome;

/// The haze in front of the backdrop, on the camera rig's first child.
class ColorBack final : public Component {
public:
    Ref<SpriteRenderer> spr;
    tf::Color biomeCol;
    tf::Color loadingCol;
    /// The rig belongs to the menu.
    bool isLoading = false;

    void Color() { spr->color = biomeCol; }

private:
    void start() override;
};

/// Trails a camera rig from far behind the arena, and goes when the rig does.
class MoveBackground final : public Component {
public:
    static constexpr float depth = 100;

    Ref<GameObject> cam;
    /// The camera's x at which the backdrop is centred on it.
    float offset = 0;
    /// For a backdrop that belongs to a scene instead of a rig: it follows whichever camera is showing.
    bool followsMainCamera = false;

private:
    void lateUpdate(float dt) override;
};

/// Gives a match's camera rig a backdrop, and fades it to that of the biome below.
class SpawnBackgrounds final : public Component {
public:
    /// A MoveBackground with two pictures: child 0 fades in over child 1.
    Template backGround;
    Ref<GameObject> back;
    /// The rig belongs to the menu, and makes no backdrop.
    bool inLoadScene = true;

    /// The biome whose backdrop is shown or fading in; none in the menu.
    const Biome* shown() const { return shown_; }

private:
    static constexpr int checkPeriod = 60;

    void start() override;
    void update(float dt) override;
    const Biome* biomeBelow() const;
    static const Biome* FindTerrain(Ref<GameObject> piece);
    Routine fadeTo(const Biome* biome);
    void settleOn(const Biome& biome);
    void tint(Color color);
    SpriteRenderer& frontLayer() const;

    int frames_ = checkPeriod;
    const Biome* shown_ = nullptr;
    Color lastColor_;
};

} // namespace tf
