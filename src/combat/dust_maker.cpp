/*
 * Answers a limb's contacts with dust, and with a footstep for a foot.
 */
#include "combat/dust_maker.h"

#include "combat/health_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {

void DustMaker::contactBegan(const Contact& contact) {
    constexpr Loudness loudness{.factor = 0.1f, .falloff = 2.0f};
    // Without `health` neither the layer nor death is checked.
    if (health && (contact.layer != layers::ground || health->deaded)) return;
    if (foot) audioSource->playOneShot(footstep, heard(*this, loudness));
    scene().instantiate(particle, object().position());
}

} // namespace tf
