/*
 * Prepares canvases by passes over the whole scene: one canvas is kept across loads, graphics are
 * hidden, a material is set or typefaces are swapped. A pass changes only what the scene holds
 * when it runs. `FindCam` instead polls every frame, because a camera may turn up later than the
 * canvas.
 */
#include "frontend/canvas_setup.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shared/names.h"

namespace tf {
namespace {

/// A scene without fighters, and so without their cameras.
constexpr std::string_view startScene = "Start";

template <class T>
void hideAll(const Scene& scene) {
    for (const Ref<T>& graphic : scene.all<T>())
        if (graphic->object().tag() != HideCanvas::exemptTag) graphic->setEnabled(false);
}

} // namespace

void DontDestroyCanvas::start() {
    if (scene().first<DontDestroyCanvas>() == this)
        object().keepAcrossLoads();
    else
        object().destroy();
}

void HideCanvas::start() {
    hideAll<Image>(scene());
    hideAll<Text>(scene());
}

void ReplaceUIMat::start() {
    for (const Ref<Image>& image : scene().all<Image>()) image->material = mat;
}

void convertfonts::switchedOn() {
    for (const Ref<Text>& text : scene().all<Text>()) {
        FontWeight& face = text->font.weight;
        if (face == oldfont1)
            face = newfont1;
        else if (face == oldfont2)
            face = newfont2;
    }
}

void FindCam::update(float) {
    if (scene().name() == startScene) remove();
    if (canvas->camera) return;
    if (const auto rig = scene().find(objects::camera)) canvas->camera = cam = rig->get<Camera>();
}

} // namespace tf
