/*
 * Builds the six panels that can close a match: three outcomes, each once for the host and once
 * for a client. addEndPanels describes an outcome as data, EndPanels turns it into a hidden panel
 * with emblem, message and buttons, and small wrappers hang on it a component that writes a line.
 * Every finished panel is stored in a field of UpdateUI, and its buttons call back into that same
 * object. The wrappers find their way into a panel by path, so the names Box, Body and Text must
 * stay as they are built.
 */
#include "content/hud/hud.h"
#include "content/ui/dialogs.h"
#include "engine/audio/audio_source.h"
#include "frontend/defeat_cause.h"
#include "frontend/hud_looks.h"
#include "frontend/menu_looks.h"
#include "frontend/update_ui.h"
#include "match/get_winner_name.h"
#include "match/lone_match_note.h"

namespace tf {
namespace {

constexpr Vec2 panelSize{1040, 640};
constexpr Vec2 emblemSize{200, 200};
constexpr float emblemDrop = -24;
constexpr float raysReach = 70;
constexpr float raysSpin = 14;
constexpr float raysAlpha = 0.45f;
constexpr float messageDrop = 250;
constexpr float messageHeight = 90;
constexpr float waitingHeight = 44;

/// How one way of ending looks and sounds.
struct Outcome {
    std::string title;
    std::string message;
    std::string_view emblem;
    Color color;
    std::string sound;
    // Only the duel gives another clip here; the other two outcomes repeat `sound`.
    std::string soundIfDead;
};

struct Exit {
    std::string name;
    ButtonLook look;
    void (UpdateUI::*handler)();
};

Exit home() {
    return {"Home", {"Menu", "home", theme::violet}, &UpdateUI::BackToHome};
}
// Green where retrying is the way on, blue where a green next button stands beside it.
Exit retry(Color color) {
    return {"Retry", {"Retry", "retry", color}, &UpdateUI::RetryCampaignLevel};
}
Exit nextLevel() {
    return {"Next", {"Next level", "next", theme::green}, &UpdateUI::NextCampaignLevel};
}
Exit nextMatch() {
    return {"Next", {"Next match", "next", theme::green}, &UpdateUI::NextMultiplayerLevel};
}

void addEmblem(GameObject& body, const Outcome& outcome) {
    const Place place = at(anchor::top, {0, emblemDrop}, emblemSize);
    // Reaches 70 beyond the emblem on each side, so 200 grows to 340. Added before the icon, to
    // turn behind it.
    Image& rays = addPicture(body, "Rays", place.inset(-raysReach), Sprite("ui/rays"),
                             outcome.color.withAlpha(raysAlpha));
    rays.object().add<Spin>().speed = raysSpin;
    addIcon(body, place, outcome.emblem);
}

/// Leaves the deciding blow in view for a moment.
void holdBack(PopIn& popIn) {
    const float entrance = std::exchange(popIn.duration, popIn.duration + EndPanel::delay);
    // The old pose is captured by value, since this assignment replaces it.
    popIn.pose = [pose = popIn.pose, entrance](float t) {
        // Maps the longer run back onto the old one. With an entrance of 0.25 and a delay of 0.75,
        // t = 0.75 gives 1 - 0.25 * 1 / 0.25 = 0, and t = 1 gives 1. Earlier values would be
        // negative, hence the clamp. The entrance is a divisor, so it must be above zero.
        pose(std::max(1 - (1 - t) * (entrance + EndPanel::delay) / entrance, 0.0f));
    };
}

// May go as soon as the panels are built, because the buttons are connected to the controller and
// not to this object.
class EndPanels final {
public:
    EndPanels(GameObject& canvas, UpdateUI& controller) : canvas_(canvas), controller_(controller) {}

    GameObject& forHost(std::string_view name, const Outcome& outcome, const std::vector<Exit>& exits) {
        GameObject& root = canvas_.addChild(name);
        root.setActive(false);
        GameObject& body = makeNotice(root, outcome.title, panelSize, outcome.color).body;
        addEmblem(body, outcome);
        addLabel(body, "Text", fromTop(messageDrop, messageHeight), outcome.message,
                 theme::heading.tinted(theme::cream).wrapped());
        for (int index = 0; const Exit& exit : exits)
            addButton(body, exit.name, dialogButton(index++, static_cast<int>(exits.size())), exit.look)
                .onClick.connect(controller_, exit.handler);

        // Has to follow makeNotice, which gives the root its PopIn.
        holdBack(*root.get<PopIn>());
        root.add<AudioSource>();
        auto& panel = root.add<EndPanel>();
        panel.sound = AudioClip(outcome.sound);
        panel.soundIfDead = AudioClip(outcome.soundIfDead);
        return root;
    }

    /// What comes next is the host's choice, so a client can only wait or leave.
    GameObject& forClient(std::string_view name, const Outcome& outcome) {
        GameObject& root = forHost(name, outcome, {home()});
        // Right under the message, 250 + 90 = 340 down. The lone note takes the same place, but
        // goes on a host's panel.
        addLabel(*root.find("Box/Body"), "Waiting", fromTop(messageDrop + messageHeight, waitingHeight),
                 "Stay here to play on when the host does.", theme::note);
        return root;
    }

private:
    GameObject& canvas_;
    UpdateUI& controller_;
};

/// A free-for-all needs somebody to fight, which a player who started one alone is told under the result.
GameObject& withLoneNote(GameObject& panel) {
    Text& line = addLabel(*panel.find("Box/Body"), "Alone",
                          fromTop(messageDrop + messageHeight, waitingHeight), "", theme::note);
    auto& note = line.object().add<LoneMatchNote>();
    note.text = line;
    note.message = "A free-for-all needs a second player: host, and have a friend join.";
    return panel;
}

/// Has the panel's message written by a component whenever the panel opens.
template <class Writer>
GameObject& writtenBy(GameObject& panel) {
    // Finds the label that forHost named Text. A Writer needs a `text` member to receive it.
    GameObject& line = *panel.find("Box/Body/Text");
    line.add<Writer>().text = line.get<Text>();
    return panel;
}

} // namespace

void addEndPanels(GameObject& canvas, UpdateUI& controller) {
    const Outcome victory{"Level cleared!", "", "trophy", theme::green, "ui/win", "ui/win"};
    const Outcome defeat{"Defeated", "The bots took this one.", "skull", theme::red, "ui/lose", "ui/lose"};
    const Outcome duel{"Match over", "Nobody is left standing.", "trophy", theme::orange, "ui/win",
                       "ui/lose"};

    EndPanels panels(canvas, controller);
    controller.won =
        writtenBy<BestGrade>(panels.forHost("Won", victory, {home(), retry(theme::blue), nextLevel()}));
    controller.clientWon = writtenBy<BestGrade>(panels.forClient("ClientWon", victory));
    controller.deadMessageServer =
        writtenBy<DefeatCause>(panels.forHost("Lost", defeat, {home(), retry(theme::green)}));
    controller.deadMessageClient = writtenBy<DefeatCause>(panels.forClient("ClientLost", defeat));
    controller.multiWonServer =
        withLoneNote(writtenBy<GetWinnerName>(panels.forHost("MatchOver", duel, {home(), nextMatch()})));
    controller.clientMultiWon = writtenBy<GetWinnerName>(panels.forClient("ClientMatchOver", duel));
}

} // namespace tf
