#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

class BaseControl;
class HealthAI;
class RefrenceKeeperAI;
class SpawnRocketAI;
struct Item;

/// A bot's brain. It sits on the aim point, which it moves onto whatever the bot is after, and presses the
/// bot's keys. Only the host chooses targets, and only its keys are sent.
class AITarget final : public Component {
public:
    Ref<GameObject> parent; ///< The bot's root.
    Ref<GameObject> weapon; ///< Where the line of fire starts.
    Ref<BaseControl> baseControl;
    Ref<SpawnRocketAI> spawnRocket;
    Ref<RefrenceKeeperAI> refrenceKeeper;
    Ref<HealthAI> health;
    float radius = 30.0f; ///< How far it sees weapons and things to grapple.

    /// Moves the aim point onto the target, if that exists.
    void targetGO(Ref<GameObject> target);

private:
    /// The nearest thing of one kind. It is remembered from one scan to the next.
    struct Sighting {
        Ref<GameObject> object;
        float distance = 0.0f;
        bool fresh = false; ///< Seen in the present scan.

        void consider(GameObject& candidate, Vec3 from);
    };
    enum class TargetType { place, human };

    void start() override;
    void update(float dt) override;
    Routine Wait();

    // Choosing, on the host.
    void aimAtStartWeapon();
    void scan();
    void forgetUnseen();
    void choose();
    const Item* itemInSight() const;
    bool wants(const Item& item) const;
    void headForWeapon();
    void headForHuman();

    // Acting.
    void fight();
    void switchSlot();
    bool lineOfFireIsClear() const;
    void pickUp();
    void grappleOnAWhim();
    void walk();
    Routine punchKill();
    Routine StopGrapple();

    std::vector<Ref<HealthAI>> players;
    std::vector<Template> bulletTypes; ///< Of the weapons that it has reached for.
    Sighting closestPlayer;
    Sighting closestWeapon;
    Sighting closestGrapple;
    Ref<GameObject> chosenWeapon;
    TargetType targetType = TargetType::place;
    int frames = 0;
    bool ready = false;
    bool selectedStart = false;
};

} // namespace tf
