/*
 * Holds the small scripts of the play menu: level captions, the reopened campaign page, the play
 * button's lock and the address or bot count field. They don't call each other; they meet in
 * SyncData, the preferences and the network address, which the match start reads later.
 */
#include "match/play_menu.h"

#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/move_text_with_click.h"
#include "frontend/ui_navigation.h"
#include "match/session.h"
#include "shared/sync_data.h"

#include <limits>

namespace tf {
namespace {

constexpr int levelNumberChild = 2;
constexpr int defaultBotCount = 5;
constexpr std::string_view botCountKey = "playerNum";

std::string botsText(int count) {
    return std::to_string(count) + " Bots";
}

} // namespace

void NumberLevels::start() {
    // Numbers run against the child order: of 10 buttons, child 0 becomes "Level 10" and child 9
    // "Level 1". ReconnectFromLobby::campaignLevel counts on the same order.
    const int levelCount = object().childCount();
    for (int i = 0; i < levelCount; ++i)
        object().child(i).child(levelNumberChild).get<Text>()->text =
            "Level " + std::to_string(levelCount - i);
}

void OpenCampaign::start() {
    if (shared<SyncData>().openCampaignScreen) object().get<UINavigation>()->Switch();
}

void DisablePlayOnClient::update(float) {
    // A host is connected as a client too, so clientConnected() alone would lock its own button.
    const bool guest = network().clientConnected() && !network().serverRunning();
    text->text = guest ? "Host is choosing!" : "Play";
    button->interactable = !guest;
    moveText->disabled = guest;
}

void SetIP::start() {
    // The starting text tells the two uses apart: only a field that reads "5 Bots" takes the saved
    // count, and an address field is left alone.
    if (mainInputField->text() != botsText(defaultBotCount) || !prefs().has(botCountKey)) return;
    shared<SyncData>().numPlayers = prefs().getInt(botCountKey);
    mainInputField->setText(botsText(shared<SyncData>().numPlayers));
}

void SetIP::ValueChanged() {
    network().address = trimmed(mainInputField->text());
}

void SetIP::PlayerNumValueChanged() {
    using Limits = std::numeric_limits<int>;
    const std::optional<int> count = parseWhole(mainInputField->text(), Limits::min(), Limits::max());
    if (!count) mainInputField->setText("Thats not a number -_-");
    // Unreadable input counts as 5, and that 5 is also saved.
    result = count.value_or(defaultBotCount);
    shared<SyncData>().numPlayers = result;
    prefs().setInt(botCountKey, result);
    prefs().save();
}

} // namespace tf
