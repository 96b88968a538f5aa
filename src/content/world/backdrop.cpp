#include "content/world/backdrop.h"

#include "content/world/depths.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "world/backgrounds.h"
#include "world/biome.h"
#include "world/biome_sound.h"

namespace tf {
namespace {

/// Large enough to fill the widest screen from anywhere in an arena.
constexpr float matchScale = 2.1f;
constexpr float menuScale = 1.5f;
/// What a match's backdrop fades in from.
constexpr Color emptySky = Color::hex(0x2b3050);

/// The haze lies over the lower part of the view. The rig itself hangs well in front of the arena.
constexpr Vec3 hazePlace{0, -26, depths::haze};
constexpr Vec3 hazeScale{110, 16, 1};
constexpr Color menuHaze = Color::hex(0xd8f0dc).withAlpha(0.3f);

void buildBackdrop(GameObject& root) {
    root.setLocalScale({matchScale, matchScale, 1});
    root.add<MoveBackground>();
    root.addChild("Front").add<SpriteRenderer>().order = 1;
    root.addChild("Back").add<SpriteRenderer>();
}

} // namespace

void addBackdrop(GameObject& cameraRig) {
    auto& backgrounds = cameraRig.add<SpawnBackgrounds>();
    backgrounds.backGround = Template("Background", buildBackdrop);
    if (const Ref<Camera> camera = cameraRig.get<Camera>()) camera->background = emptySky;

    GameObject& haze = cameraRig.addChild("Haze", hazePlace);
    haze.setLocalScale(hazeScale);
    auto& tint = haze.add<ColorBack>();
    tint.spr = haze.add<SpriteRenderer>(Sprite("world/backdrops/haze"), colors::clear);
    tint.loadingCol = menuHaze;

    GameObject& ambience = cameraRig.addChild("Ambience");
    auto& place = ambience.add<BiomeSound>();
    place.backgrounds = backgrounds;
    place.audioSource = ambience.add<AudioSource>();
}

void addMenuBackdrop(Scene& scene, const Biome& biome) {
    GameObject& backdrop = scene.create("Menu Backdrop", axis::forward * MoveBackground::depth);
    backdrop.setLocalScale({menuScale, menuScale, 1});
    backdrop.add<SpriteRenderer>(biome.background);
    backdrop.add<MoveBackground>().followsMainCamera = true;
}

} // namespace tf
