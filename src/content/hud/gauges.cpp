/*
 * Builds the HUD's readouts: the health bar, the position bar below it, the reload sign and the
 * two counts in the corner. Each builder makes its pictures and hands them to the components that
 * keep them up to date. What the controller needs later is gathered in a Gauges, which addGauges
 * returns by value. The three central readouts hang from one panel without a size, so their
 * offsets are all measured from a single point.
 */
#include "combat/kill_sync.h"
#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "frontend/health_bars.h"
#include "frontend/hud_cues.h"
#include "frontend/hud_looks.h"
#include "frontend/pos_hud.h"
#include "frontend/update_ui.h"
#include "match/players_left.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr Vec2 halfBarSize{290, 32};
/// The halves start beside the heart, so that it hides none of the last health.
constexpr float heartGap = 52;
constexpr float barRim = 6;
constexpr PanelArt troughArt{"ui/trough", 21.5f};
constexpr Vec2 heartSize{80, 80};
// Alpha 0, so the flash lies over the HUD unseen at first.
constexpr Color hurtColor{0.95f, 0.1f, 0.12f, 0};

constexpr float trackDrop = -68;
constexpr float trackHeight = 8;
constexpr float trackRim = 5;
constexpr Vec2 markerSize{30, 34};
constexpr float markerRise = 10;

constexpr float reloadDrop = -150;
constexpr Vec2 reloadSize{56, 56};
constexpr Vec2 reloadLabelSize{260, 44};
constexpr float reloadSpin = -360;

constexpr Vec2 countSize{340, 60};
constexpr float countGap = 10;
constexpr float countIconRoom = 66;
constexpr Vec2 countIconSize{44, 44};
constexpr float countTextSize = theme::smallestText;

/// Two halves that shrink towards the heart between them.
HealthBars& addHealth(GameObject& panel, Image& flash) {
    auto& bars = panel.add<HealthBars>();
    auto& alarm = panel.add<HealthAlarm>();
    alarm.flash = flash;
    alarm.colors = {theme::green, theme::gold, theme::red};
    // Both halves, the gap and a rim all round: 580 + 52 + 12 = 644 wide and 32 + 12 = 44 high.
    const Vec2 trough = halfBarSize * Vec2(2, 1) + Vec2(heartGap, 0) + 2 * barRim;
    addSurface(panel, "Trough", at(anchor::centre, {}, trough), troughArt);
    for (const bool left : {true, false}) {
        // The middle of a half lies (290 + 52) / 2 = 171 from the heart's, so the right one runs
        // from 26 to 316 and the left one mirrors it.
        const Vec2 offset{(halfBarSize.x + heartGap) / (left ? -2.0f : 2.0f), 0};
        Image& half = addPicture(panel, left ? "HealthL" : "HealthR", at(anchor::centre, offset, halfBarSize),
                                 Sprite(left ? "ui/bar_fill_left" : "ui/bar_fill"), theme::green);
        half.keepAspect = false;
        // Each half is filled from its inner edge, so losing health eats it away from the outside.
        half.fillFrom = left ? Image::FillFrom::right : Image::FillFrom::left;
        // Index 0 is the left half in both components, which share the same images.
        alarm.halves.at(left ? 0 : 1) = bars.halves.at(left ? 0 : 1) = half;
    }
    alarm.heart = addIcon(panel, at(anchor::centre, {}, heartSize), "heart").object();
    return bars;
}

void addPositionBar(GameObject& panel, Gauges& gauges) {
    const auto line = [](float length) { return at(anchor::centre, {0, trackDrop}, {length, trackHeight}); };
    addSurface(panel, "Track", line(PosHUD::barLength).inset(-trackRim), theme::pill, plateColor);
    // Narrower by the factor wholeWorld, then stretched by it again, so that it spans the full
    // track at first. At half that scale it would cover half the track.
    GameObject& world = addWidget(panel, "World", line(PosHUD::barLength / PosHUD::wholeWorld));
    world.add<Image>().color = theme::cream;
    world.setLocalScale({PosHUD::wholeWorld, 1, 1});
    gauges.world = world;
    const Place markerPlace = at(anchor::centre, {0, trackDrop + markerRise}, markerSize);
    gauges.playerMarker =
        addPicture(panel, "PlayerMarker", markerPlace, Sprite("ui/marker")).object().get<RectTransform>();
}

Image& addReloading(GameObject& panel) {
    Image& arrow = addPicture(panel, "Reloading", at(anchor::centre, {0, reloadDrop}, reloadSize),
                              Sprite("ui/icons/retry"));
    // Switches off the image alone; its object stays active. The caption is tied to it through
    // ShowWith, so code has just the arrow to switch.
    arrow.setEnabled(false);
    arrow.object().add<Spin>().speed = reloadSpin;
    auto& caption = panel.add<ShowWith>();
    caption.leader = arrow;
    caption.follower =
        addLabel(panel, "ReloadingText", at(anchor::centre, {0, reloadDrop - reloadSize.y}, reloadLabelSize),
                 "Reloading", theme::label.sized(countTextSize))
            .object();
    return arrow;
}

/// A plate in the top left corner, whose first child is its text.
Text& addCount(GameObject& hud, std::string_view name, int row, std::string_view icon) {
    // Row 0 starts at the margin, and each further row 60 + 10 = 70 lower.
    const float drop = theme::margin + static_cast<float>(row) * (countSize.y + countGap);
    const Place place = at(anchor::topLeft, {theme::margin, -drop}, countSize);
    GameObject& plate = addSurface(hud, std::string(name), place, theme::rounded, plateColor).object();
    Text& text = addLabel(plate, "Text", whole.inset(countIconRoom, 0, countGap, 0), "",
                          theme::body.sized(countTextSize).left());
    // The icon ends at 10 + 44 = 54, clear of the text at 66. It is added second to keep the text
    // the first child.
    addIcon(plate, at(anchor::left, {countGap, 0}, countIconSize), icon);
    return text;
}

} // namespace

Gauges addGauges(GameObject& hud) {
    Image& flash = addPicture(hud, "Hurt", whole, Sprite("ui/hurt"), hurtColor);
    flash.keepAspect = false;
    // Half a plate below the margin, which puts the health bar level with the middle of the first
    // count.
    GameObject& panel = addWidget(hud, "Panel", at(anchor::top, {0, -theme::margin - countSize.y / 2}, {}));
    Gauges gauges;
    gauges.health = addHealth(panel, flash);
    addPositionBar(panel, gauges);
    gauges.reloading = addReloading(panel);

    Text& players = addCount(hud, objects::playersLeft, 0, "party");
    players.object().add<PlayersLeft>().text = players;
    Text& kills = addCount(hud, "Kills", 1, "skull");
    kills.object().add<KillSync>().text = kills;
    return gauges;
}

} // namespace tf
