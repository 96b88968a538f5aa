#pragma once

#include "engine/scene/ref.h"
#include "shared/listener.h"

namespace tf {

class HealthAI;
class Template;
struct Contact;

inline constexpr Loudness hitLoudness{0.75f};

/// The fighter that a touched object belongs to.
struct BodyHit {
    /// How many steps above a part its root may be.
    static constexpr int deepestPart = 3;

    /// Finds no fighter for what is no body part, or hangs too far below its root.
    static BodyHit of(GameObject& part);

    Ref<HealthAI> fighter;
    int depth = 0; ///< 0 if the root itself was touched.
};

/// Whether a body part is the torso, a fist or a foot.
bool isRootOrLimbEnd(const GameObject& part);

/// Sprays an effect in the colour of the body part that was touched, away from the blow.
void sprayFromBody(const Template& effect, const Contact& contact);

} // namespace tf
