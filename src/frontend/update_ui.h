#pragma once

#include "engine/scene/component.h"
#include "shared/key_flags.h"

#include <array>
#include <vector>

namespace tf {

class HealthAI;
class HealthBars;
class Image;
class PosHUD;
class RectTransform;
class RefrenceKeeperAI;
class ShootAI;
class SlotUI;

/// What the HUD hands to this device's fighter.
struct Gauges {
    Ref<HealthBars> health;
    Ref<Image> reloading;
    Ref<GameObject> world;
    Ref<RectTransform> playerMarker;
};

/// The parts of this device's fighter that the HUD shows.
struct HudFighter {
    RefrenceKeeperAI& inventory;
    HealthAI& health;
    ShootAI& gun;
    PosHUD& position;
};

/// The controller of the match's HUD: the inventory slots, the start note and the end panels. It sits on the
/// object "Inventory", whose first child holds the inventory panel's slots.
class UpdateUI final : public Component {
public:
    /// The inventory of this device's fighter, once it has arrived.
    Ref<RefrenceKeeperAI> refrenceKeeper;
    Gauges gauges;

    Ref<GameObject> itemsParent;
    /// The inventory panel.
    Ref<GameObject> canvas;
    /// The highlight frames of the strip that is always in view.
    std::array<Ref<GameObject>, slotCount> HUDSlots;
    /// Active until the pod is ready.
    Ref<GameObject> fNote;

    // The end panels, for the host and for a client. Activating one shows it.
    Ref<GameObject> won;
    Ref<GameObject> clientWon;
    Ref<GameObject> deadMessageServer;
    Ref<GameObject> deadMessageClient;
    Ref<GameObject> multiWonServer;
    Ref<GameObject> clientMultiWon;

    /// Takes this device's fighter in: its slots, its gauges and the end of its level.
    void adopt(const HudFighter& fighter);
    /// Whether one of the end panels is showing.
    bool showsEnd() const;

    void UpdateSlotsUI();
    void OpenClose();
    void HighlightSlot(int activeSlot);
    void HighlightSlotOnPickup(int activeSlot) { HighlightSlot(activeSlot); }

    // The end panels' buttons.
    void NextCampaignLevel();
    void NextMultiplayerLevel();
    void RetryCampaignLevel();
    /// The host takes the whole party along; a client only leaves.
    void BackToHome();
    void LevelUpdate();

private:
    void awake() override;

    std::vector<Ref<SlotUI>> inventorySlots;
};

/// Leads from the canvas "PlayerUI" to the HUD's controller.
class UpdateUIRefrence final : public Component {
public:
    Ref<UpdateUI> updateUI;
};

} // namespace tf
