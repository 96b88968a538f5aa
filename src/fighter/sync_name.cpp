/*
 * Keeps a name tag over a body, with its name and colour, and removes it when the body dies or
 * goes. In the scene with the demo fighter the name comes straight from the shared data; in a
 * match the owner sends it to the server, which stores it in playerName and tells the peers to
 * redraw. The body arrives by message or, failing that, through serverParent.
 */
#include "fighter/sync_name.h"

#include "combat/health_ai.h"
#include "engine/prefs/preferences.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/colour_setter_load.h"
#include "fighter/heap_mark.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {

void SyncName::authorityGained() {
    // Has to come first, since the command sends the name from the shared data.
    restoreName();
    CmdUpdateName(shared<SyncData>().name, prefs().getInt(prefKeys::wins));
    UpdateName();
}

void SyncName::start() {
    if (scene().find(objects::demoFighter)) {
        restoreName();
        if (!instantiatedLobbyPlayer) UpdateName();
        return UpdateColor();
    }
    // By then the body's own colour has arrived.
    constexpr float colourDelay = 1.0f;
    after(colourDelay, [this] {
        showName();
        UpdateColor();
    });
}

void SyncName::lateUpdate(float) {
    constexpr Vec3 offset{0.0f, 10.0f, 10.0f};
    // Catches up from the synced value when no attach call has set the body here.
    if (!parent && *serverParent) attach(serverParent);
    // A tag can reach a peer before the word of whose it is.
    if (!parent && !hadParent_) return;
    // From now on a missing parent means that the body is gone, not that it is still to come.
    hadParent_ = true;
    if (!parent || (healthAI && healthAI->deaded)) object().destroy();
    if (!parent) return;
    const Vec3 overBody = parent->drawnPose().position + offset;
    const Ref<HeapMark> heap = parent->get<HeapMark>();
    object().setPosition(heap ? heap->clearOfHeap(overBody) : overBody);
}

void SyncName::UpdateName() {
    playerName = shared<SyncData>().name;
    showName();
}

void SyncName::UpdateColor() {
    if (!parent) return;
    if (const auto offline = parent->get<ColourSetterLoad>()) text->color = offline->m_NewColor;
    // Comes second, so the networked colour wins if a body has both.
    if (const auto networked = parent->get<ColourSetterAI>()) text->color = networked->m_NewColor;
}

void SyncName::restoreName() {
    if (prefs().has(prefKeys::name)) shared<SyncData>().name = prefs().getString(prefKeys::name);
}

void SyncName::renameEverywhere(const std::string& nameS, int) {
    playerName = nameS;
    // The message carries no text; each receiver shows its own copy of playerName.
    RpcUpdateTxt();
    showName();
}

void SyncName::showName() {
    text->text = playerName;
}

void SyncName::attachEverywhere(Ref<GameObject> parentObject) {
    attach(parentObject);
    serverParent = parentObject;
    RpcUpdateParent(parentObject);
}

void SyncName::attach(Ref<GameObject> parentObject) {
    parent = parentObject;
    if (parent) healthAI = parent->get<HealthAI>();
    // The colour belongs to the body, so a new body means reading it again.
    UpdateColor();
}

} // namespace tf
