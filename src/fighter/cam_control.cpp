/*
 * Spawns a camera rig at a fighter and links the two: the rig learns whom to follow, the aim point
 * which camera to use. A match fighter gets its rig on gaining authority, the menu's at start if
 * it bears the demo name.
 */
#include "fighter/cam_control.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "fighter/cam_follow_ai.h"
#include "fighter/follow_mouse.h"
#include "shared/names.h"
#include "world/backgrounds.h"

namespace tf {

void CameraMount::makeRig(GameObject& fighter) {
    cameraGO = fighter.scene().instantiate(cam, fighter.position());
    // The template's root must carry a CamFollowAI, which is used unchecked.
    const auto follow = cameraGO->get<CamFollowAI>();
    follow->parent = fighter;
    follow->keptWithin = keptWithin;
    aim->get<followMouse>()->cam = cameraGO->get<Camera>();
}

void CamControl::authorityGained() {
    makeRig(object());
    cameraGO->get<SpawnBackgrounds>()->inLoadScene = false;
}

void LoadingCam::start() {
    if (object().name() != objects::demoFighter) return;
    makeRig(object());
    cameraGO->child(0).get<ColorBack>()->isLoading = true;
}

} // namespace tf
