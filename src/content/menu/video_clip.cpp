/*
 * Builds the dialog of the rewarded clip, which is drawn from interface pictures and not from a
 * video file. The VideoScreen on the root is given a Clip as its pose, a function that sets the
 * whole picture for a given time. The clip keeps no running state, so the same time gives the same
 * picture, whatever was shown before. The screen also gets the labels of the countdown and of the
 * close button.
 */
#include "content/menu/video_clip.h"

#include "content/ui/dialogs.h"
#include "engine/game.h"
#include "engine/services/local_rewarded_videos.h"
#include "frontend/esc_menu.h"
#include "frontend/local_service_screens.h"
#include "frontend/shop_item.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr Vec2 screenSize{1280, 860};
constexpr Color stageColor = Color::hex(0x3f6fb5);
constexpr Vec2 raysSize{500, 500};
constexpr Vec2 starSize{340, 340};
constexpr Vec2 stageCentre{0, 50};
constexpr float raysDegreesPerSecond = 40;
constexpr float hopHeight = 40;
constexpr float hopsPerSecond = 1.5f;
constexpr float tipHeight = 110;
constexpr float buttonShare = 0.68f;
constexpr float progressHeight = 16;
/// Room for the bar's round ends.
constexpr float leastProgress = 0.05f;

constexpr const char* tips[] = {
    "Let go of the hook at the bottom of a swing to fly furthest.",
    "Watch your recoil: a big gun pushes back.",
    "Bring friends: the whole campaign can be played together.",
};

/// Which of `count` equal acts the clip is in.
std::size_t actAt(float progress, std::size_t count) {
    // With three acts, a progress of 0.5 gives 1.5, cut to act 1. A progress of 1 gives 3, which
    // the minimum holds at 2, the last valid index. The count must be at least one, or count - 1
    // wraps round to a huge number.
    return std::min(static_cast<std::size_t>(progress * static_cast<float>(count)), count - 1);
}

struct Clip {
    // Pointers to items that the clip does not own, so the items must outlive it. There has to be
    // at least one, as each pose picks a skin.
    std::vector<const ShopItem*> skins;
    Ref<Image> rays, star, progressBar;
    Ref<Text> tip;

    void operator()(float time) const {
        const float progress = time / LocalRewardedVideos::clipSeconds;
        // Skins and tips divide the same progress separately: with six skins, each of the three
        // tips would stay for two of them.
        const ShopItem& skin = *skins[actAt(progress, skins.size())];
        // The absolute value turns each half wave into a hop. At a third of a second the angle is
        // 90 degrees and the star is at its full 40 units; at two thirds it is down again.
        const float hop = std::abs(std::sin(glm::radians(180.0f) * hopsPerSecond * time));
        star->sprite = skin.sprite;
        star->color = skin.foregroundColor;
        star->object().get<RectTransform>()->setOffset(stageCentre + Vec2(0, hopHeight * hop));
        // Set from the time and not added up frame by frame, so uneven frames cause no drift; a
        // full turn takes 9 seconds.
        rays->object().setLocalAngle(raysDegreesPerSecond * time);
        tip->text = tips[actAt(progress, std::size(tips))];
        // Only the right end moves, from 0.05 to 1 of the stage's width; half-way through the clip
        // it stands at 0.525.
        progressBar->object().get<RectTransform>()->anchorMax.x = glm::mix(leastProgress, 1.0f, progress);
    }
};

Clip addClip(GameObject& body) {
    GameObject& stage = addSurface(body, "Stage", whole.inset(0, 0, 0, theme::controlHeight + theme::gap),
                                   theme::rounded, stageColor)
                            .object();
    // Designated initialisers must follow the order of Clip's fields and are evaluated in it, so
    // the rays are added to the stage before the star.
    Clip clip{
        .skins = body.game().shared().get<ShopCatalogue>().all(ShopItemType::Skin),
        .rays = addPicture(stage, "Rays", at(anchor::centre, stageCentre, raysSize), Sprite("ui/rays"),
                           theme::gold),
        .star = addPicture(stage, "Star", at(anchor::centre, stageCentre, starSize), {}),
        .progressBar = addSurface(stage, "Progress",
                                  fromBottom(theme::gap, progressHeight).inset(theme::gap, 0, theme::gap, 0),
                                  theme::pill, theme::gold),
        .tip =
            addLabel(stage, "Tip",
                     fromBottom(theme::gap + progressHeight, tipHeight).inset(theme::gap, 0, theme::gap, 0),
                     "", theme::label.wrapped()),
    };
    clip.star->material.keepAccents = true;
    return clip;
}

} // namespace

void buildVideoScreen(GameObject& root) {
    GameObject& body = makeDialog(root, "Tumblefire TV", screenSize, theme::blue).body;
    // The countdown and the button share this strip, which the stage leaves free: 68% of the width
    // for the one and 32% for the other.
    const Place bottom = fromBottom(0, theme::controlHeight);
    auto& screen = root.add<VideoScreen>();
    screen.pose = addClip(body);
    screen.countdown = addLabel(body, "Countdown", bottom.part(0, buttonShare), "", theme::heading.left());

    Button& close = addButton(body, "Close", bottom.part(buttonShare, 1), {.color = theme::orange});
    close.onClick.connect(screen, &VideoScreen::close);
    close.object().add<CancelButton>();
    screen.closeLabel = labelOf(close);
}

} // namespace tf
