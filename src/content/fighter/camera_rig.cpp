/*
 * Builds the camera object that follows a fighter, in two variants which differ in how much they
 * show and in the flag passed to the background spawner. Both templates go through one builder
 * that captures its plan by value, so a template stays valid after the call that made it has
 * returned.
 */
#include "content/fighter/camera_rig.h"

#include "content/world/backdrop.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "fighter/cam_follow_ai.h"
#include "fighter/camera_shake.h"
#include "fighter/name_tag_fade.h"
#include "shared/names.h"
#include "world/backgrounds.h"

namespace tf {
namespace {

struct RigPlan {
    // Half the height of the view in world units: 40 shows 80 from top to bottom, 24 shows 48.
    float halfHeight;
    /// Together they make a spring that is damped just enough not to swing.
    float force;
    float drag;
    bool inMenu;
};

Template rigTemplate(RigPlan plan) {
    return {"Main Camera", [plan](GameObject& rig) {
                constexpr float depth = -50.0f;
                rig.setTag(tags::mainCamera);
                auto& camera = rig.add<Camera>();
                camera.orthographicSize = plan.halfHeight;
                rig.add<CameraShake>().camera = camera;
                rig.add<NameTagFade>().camera = camera;
                rig.add<AudioSource>().clip = AudioClip("ui/click");

                auto& follow = rig.add<CamFollowAI>();
                follow.force = plan.force;
                follow.offset.z = depth;
                follow.rb = rig.add<RigidBody>();
                follow.rb->gravityScale = 0.0f;
                follow.rb->drag = plan.drag;

                addBackdrop(rig);
                // Must follow addBackdrop: nothing in this function adds the SpawnBackgrounds that
                // is fetched here, so it has to be on the rig already.
                rig.get<SpawnBackgrounds>()->inLoadScene = plan.inMenu;
            }};
}

} // namespace

Template matchCameraTemplate() {
    return rigTemplate({.halfHeight = 40.0f, .force = 6000.0f, .drag = 19.0f, .inMenu = false});
}

Template menuCameraTemplate() {
    return rigTemplate({.halfHeight = 24.0f, .force = 6000.0f, .drag = 19.0f, .inMenu = true});
}

} // namespace tf
