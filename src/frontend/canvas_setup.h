#pragma once

#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

// Small components that prepare canvases when a scene starts.
namespace tf {

class Camera;
class Canvas;

/// Keeps the first canvas that has one across scene loads, and removes any that arrives later.
class DontDestroyCanvas final : public Component {
    void start() override;
};

/// Switches off every image and text in the scene, except on objects that are tagged to stay.
class HideCanvas final : public Component {
public:
    static constexpr std::string_view exemptTag = "DontDisable";

private:
    void start() override;
};

/// Gives every image in the scene one material.
class ReplaceUIMat final : public Component {
public:
    Material mat;

private:
    void start() override;
};

/// Swaps two typefaces for two others in every text of the scene, whenever it is switched on.
class convertfonts final : public Component {
public:
    FontWeight oldfont1{}, newfont1{}, oldfont2{}, newfont2{};

private:
    void switchedOn() override;
};

/// Attaches a canvas to the fighter's camera as soon as there is one.
class FindCam final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Camera> cam;

private:
    void update(float dt) override;
};

} // namespace tf
