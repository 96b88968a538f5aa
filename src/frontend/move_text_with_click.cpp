/*
 * A press plays a one-shot click and shifts the rect down, and the release moves it back.
 * `restingOffset_` links the two: it holds a value just while the rect is sunk, and `Enable()`
 * empties it.
 */
#include "frontend/move_text_with_click.h"

#include "engine/audio/audio_source.h"
#include "engine/game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "frontend/interface_sound.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float settleDelay = 0.1f;

} // namespace

void MoveTextWithClick::start() {
    after(settleDelay, [this] { Disable(); });
}

void MoveTextWithClick::Disable() {
    if (disabled) sink();
}

void MoveTextWithClick::Enable() {
    if (!disabled && restingOffset_) rectTransform->setOffset(*std::exchange(restingOffset_, std::nullopt));
}

void MoveTextWithClick::OnPointerDown(const Pointer&) {
    // Five units on a screen 2160 high become 5 * 2160 / 1080 = 10 pixels. `sink()` reads the
    // result, so this has to come first.
    amountDownScaled = amountDown * game().ui().screenSize().y / Canvas::referenceSize.y;
    if (disabled) return;
    click();
    sink();
}

void MoveTextWithClick::click() {
    if (const auto camera = scene().findTagged(tags::mainCamera); camera && !audioSource)
        audioSource = camera->get<AudioSource>();
    if (audioSource)
        audioSource->playOneShot(audioSource->clip, shared<SyncData>().sfx * interfaceVolumePerSfx);
}

void MoveTextWithClick::sink() {
    if (!rectTransform) return;
    // Sinking twice without a release starts again from the resting place, so the shifts never add
    // up.
    if (restingOffset_) rectTransform->setOffset(*restingOffset_);
    restingOffset_ = rectTransform->offset();
    rectTransform->setScreenPosition(rectTransform->screenPosition() - Vec2(0, amountDownScaled));
}

} // namespace tf
