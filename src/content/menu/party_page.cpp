/*
 * Lays out the party page as two columns, players on the left 32 percent and chat on the rest, and
 * hands MyParty the parts it works with. For members and chat lines it gets a list to fill and a
 * template for one row, not finished rows. Submitting the field and pressing the button both lead
 * to MyParty::Send.
 */
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "content/ui/widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "match/my_party.h"

namespace tf {
namespace {

constexpr float playersShare = 0.32f;
constexpr float entryShare = 0.8f;
constexpr float headingHeight = 56;
constexpr float lineHeight = 52;
constexpr float chatTextSize = theme::smallestText;
constexpr std::size_t maxChatLength = 100;

// The look is captured by value, because the builder runs later, when the caller's temporary look
// is gone.
Template lineTemplate(std::string name, const TextLook& look) {
    return {std::move(name), [look](GameObject& root) {
                makeWidget(root, fromTop(0, lineHeight));
                makeLabel(root, "", look);
            }};
}

void addPlayers(GameObject& column, MyParty& party) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Players", theme::heading.left());
    party.parent = addScrollList(column, "List", rows.rest());
    party.playerName = lineTemplate("PartyMember", theme::body.left());
}

void addChat(GameObject& column, MyParty& party) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Chat", theme::heading.left());
    // The list ends a control's height and a gap above the bottom, which leaves the entry row
    // below it free.
    party.chatWindow = addScrollList(column, "Lines", rows.rest(theme::controlHeight + theme::gap), true);
    party.chatBox = lineTemplate("ChatLine", theme::body.sized(chatTextSize).left().wrapped());

    const Place row = fromBottom(0, theme::controlHeight);
    party.input = addField(column, "Entry", row.part(0, entryShare),
                           {.placeholder = "Say something…", .maxLength = maxChatLength});
    party.input->keepsFocus = true;
    // The signal passes the text but Send takes no argument, so the lambda drops it.
    party.input->onSubmit.connect(party, [&party](const std::string&) { party.Send(); });
    addButton(column, "Send", row.part(entryShare, 1), {.icon = "send", .color = theme::orange})
        .onClick.connect(party, &MyParty::Send);
}

} // namespace

void buildPartyPage(GameObject& body) {
    // Comes before the columns, since both of them fill in its fields.
    auto& party = body.add<MyParty>();
    addPlayers(addWidget(body, "Players", whole.part(0, playersShare)), party);
    addChat(addWidget(body, "Chat", whole.part(playersShare, 1)), party);
}

} // namespace tf
