#include "combat/kill_sync.h"
#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "frontend/hud_looks.h"
#include "frontend/pos_hud.h"
#include "match/players_left.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr Vec2 halfBarSize{300, 32};
constexpr float barRim = 6;
constexpr PanelArt troughArt{"ui/trough", 21.5f};
constexpr Vec2 heartSize{72, 72};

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
constexpr float countTextSize = 32;

/// Two halves that shrink towards the heart between them.
void addHealth(GameObject& panel) {
    const Vec2 trough = halfBarSize * Vec2(2, 1) + 2 * barRim;
    addSurface(panel, "Trough", at(anchor::centre, {}, trough), troughArt);
    for (const bool left : {true, false}) {
        const Vec2 offset{(left ? -halfBarSize.x : halfBarSize.x) / 2, 0};
        Image& half = addPicture(panel, left ? "HealthL" : "HealthR", at(anchor::centre, offset, halfBarSize),
                                 Sprite(left ? "ui/bar_fill_left" : "ui/bar_fill"), theme::green);
        half.keepAspect = false;
        half.fillFrom = left ? Image::FillFrom::right : Image::FillFrom::left;
    }
    addIcon(panel, at(anchor::centre, {}, heartSize), "heart");
}

void addPositionBar(GameObject& panel) {
    const auto line = [](float length) { return at(anchor::centre, {0, trackDrop}, {length, trackHeight}); };
    addSurface(panel, "Track", line(PosHUD::barLength).inset(-trackRim), theme::pill, plateColor);
    GameObject& world = addWidget(panel, "World", line(PosHUD::barLength / PosHUD::wholeWorld));
    world.add<Image>().color = theme::cream;
    world.setLocalScale({PosHUD::wholeWorld, 1, 1});
    addPicture(panel, "PlayerMarker", at(anchor::centre, {0, trackDrop + markerRise}, markerSize),
               Sprite("ui/marker"));
}

void addReloading(GameObject& panel) {
    Image& arrow = addPicture(panel, "Reloading", at(anchor::centre, {0, reloadDrop}, reloadSize),
                              Sprite("ui/icons/retry"));
    arrow.setEnabled(false);
    arrow.object().add<Spin>().speed = reloadSpin;
    auto& caption = panel.add<ShowWith>();
    caption.leader = arrow;
    caption.follower =
        addLabel(panel, "ReloadingText", at(anchor::centre, {0, reloadDrop - reloadSize.y}, reloadLabelSize),
                 "Reloading", theme::label.sized(countTextSize))
            .object();
}

/// A plate in the top left corner, whose first child is its text.
Text& addCount(GameObject& hud, std::string_view name, int row, std::string_view icon) {
    const float drop = theme::margin + static_cast<float>(row) * (countSize.y + countGap);
    const Place place = at(anchor::topLeft, {theme::margin, -drop}, countSize);
    GameObject& plate = addSurface(hud, std::string(name), place, theme::rounded, plateColor).object();
    Text& text = addLabel(plate, "Text", whole.inset(countIconRoom, 0, countGap, 0), "",
                          theme::body.sized(countTextSize).left());
    addIcon(plate, at(anchor::left, {countGap, 0}, countIconSize), icon);
    return text;
}

} // namespace

void addGauges(GameObject& hud) {
    GameObject& panel = addWidget(hud, "Panel", at(anchor::top, {0, -theme::margin - countSize.y / 2}, {}));
    addHealth(panel);
    addPositionBar(panel);
    addReloading(panel);

    Text& players = addCount(hud, objects::playersLeft, 0, "party");
    players.object().add<PlayersLeft>().text = players;
    Text& kills = addCount(hud, "Kills", 1, "skull");
    kills.object().add<KillSync>().text = kills;
}

} // namespace tf
