/*
 * Feeds random input to the local fighter of one game. About one call in thirty makes a new
 * choice, and held keys and buttons keep their state until the next choice or a rest.
 */
#include "bench/random_player.h"

#include "shared/names.h"
#include "support/test_match.h"

namespace tf::bench {

void RandomPlayer::play() {
    constexpr int framesPerWhim = 30;
    constexpr float aimDistance = 30.0f;
    const Ref<GameObject> body = game_.scene().find(objects::localPlayer);
    if (!body || !random_.oneIn(framesPerWhim)) return;

    // Releasing in the false case matters: otherwise a key from an earlier choice would stay down,
    // and A and D could be held together.
    const auto holdIf = [this](Key key, bool held) { held ? game_.hold(key) : game_.release(key); };
    const int way = random_.range(-1, 2);
    holdIf(Key::A, way < 0);
    holdIf(Key::D, way > 0);
    holdIf(Key::S, random_.oneIn(10));
    if (random_.oneIn(3)) game_.tap(Key::Space);
    if (fights_ && random_.oneIn(3)) game_.tap(Key::F);
    pointAt(game_, body->position() + flat(directionAt(random_.range(0.0f, 360.0f))) * aimDistance);

    game_.setButton(MouseButton::right, random_.oneIn(8));
    game_.setButton(MouseButton::left, fights_ && random_.oneIn(2));
}

void RandomPlayer::rest() {
    for (const Key key : {Key::A, Key::D, Key::S}) game_.release(key);
    game_.setButton(MouseButton::right, false);
    game_.setButton(MouseButton::left, false);
}

} // namespace tf::bench
