#pragma once

#include <optional>

namespace tf {

/// What can hurt a fighter.
enum class Harm { bot, player, spikes, lava, sea, fallingGround };

/// What ended a fighter's run.
struct DeathCause {
    Harm harm = Harm::bot;
    /// A bot's blow sent it into the liquid.
    bool knockedIn = false;
};

/// What has hurt one fighter lately, as this peer saw it: enough to tell its player what ended the run.
class HarmLog final {
public:
    /// `now` is the game clock's.
    void note(Harm harm, double now);
    /// The ground under the fighter dropped away.
    void groundGaveWay(double now) { groundGaveWayAt_ = now; }

    /// The last harm, where a plunge that a falling piece or a bot's blow began counts as theirs. Empty if
    /// nothing has hurt the fighter.
    std::optional<DeathCause> cause() const;

private:
    static bool within(std::optional<double> moment, double before, double span);

    std::optional<Harm> last_;
    double lastAt_ = 0;
    std::optional<double> botHitAt_;
    std::optional<double> groundGaveWayAt_;
};

} // namespace tf
