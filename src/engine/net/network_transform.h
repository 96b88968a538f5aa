#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// Replicates an object's position, and the world rotations of chosen objects, from its owner, or from the
/// server while it has none. The other peers glide from one report to the next.
///
/// An object at rest costs nothing on the wire. Between reports a copy with a rigid body is left to its own
/// physics, and is brought back only if it strays.
class NetworkTransform final : public NetworkBehaviour {
public:
    float sendRate = 10.0f; ///< Reports a second, at most.
    float tolerance = 0.1f; ///< A smaller move is not worth a report.
    /// The object itself or any below it, parents first.
    std::vector<Ref<GameObject>> rotations;
    /// Where the object can be. A report from outside it is a lie, and the copies stay where they are.
    Rect area{Vec2(-maxRealMagnitude), Vec2(maxRealMagnitude)};

private:
    void start() override;
    void update(float dt) override;

    bool leads() const { return hasAuthority() || (isServer() && owner() == noConnection); }
    std::vector<Quat> currentRotations() const;
    void report(float dt);
    void glide(float dt);
    void turn(float dt);

    bool within(const Vec3& position) const { return area.contains(Vec2(position)); }
    bool turnsAll(const std::vector<Quat>& turns) const { return turns.size() == rotations.size(); }
    void relayPosition(const Vec3& position) { RpcMove(position); }
    void relayRotations(const std::vector<Quat>& turns) { RpcTurn(turns); }
    void headFor(const Vec3& position);
    void turnToward(const std::vector<Quat>& turns);

    /// Rule for both: a place within the area.
    Command<Vec3> CmdMove{this, "CmdMove", &NetworkTransform::relayPosition, &NetworkTransform::within};
    /// Rule for both: a rotation for each of the chosen objects.
    Command<std::vector<Quat>> CmdTurn{this, "CmdTurn", &NetworkTransform::relayRotations,
                                       &NetworkTransform::turnsAll};
    Rpc<Vec3> RpcMove{this, "RpcMove", &NetworkTransform::headFor, &NetworkTransform::within};
    Rpc<std::vector<Quat>> RpcTurn{this, "RpcTurn", &NetworkTransform::turnToward,
                                   &NetworkTransform::turnsAll};

    /// A way from where this copy was to what was last reported. The leader keeps only the report.
    template <class T>
    struct Glide {
        T from{};
        T to{};
        float progress = 1.0f;
    };

    Glide<Vec3> position_;
    Glide<std::vector<Quat>> turns_;
    float sinceReport_ = 0.0f;
};

} // namespace tf
