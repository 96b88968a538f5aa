/*
 * Lays out the page for joining a server: a list of those found on the network at the left, and
 * fields for an address and port at the right. UpdateServerList gets the scroll list and a
 * template for its entries. Each entry has a JoinServerList of its own and joins through
 * JoinServer. The typed form has another one, which takes the edits of both fields and joins
 * through JoinServerManual.
 */
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "content/ui/widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "match/join_server_list.h"
#include "match/server_list.h"

namespace tf {
namespace {

constexpr float listShare = 0.6f;
constexpr float headingHeight = 56;
constexpr float noteHeight = 40;
constexpr float nameShare = 0.42f;
// Shares are edges, not widths: the name runs from 0 to 0.42, the address from there to 0.78, and
// "Join" fills the rest.
constexpr float addressShare = 0.78f;
constexpr std::size_t maxAddressLength = 253;
constexpr std::size_t maxPortLength = 6;

// Runs once for each entry made from the template, so every server gets its own labels and
// JoinServerList. The name and address start empty.
void buildServerButton(GameObject& root) {
    makeWidget(root, fromTop(0, theme::controlHeight));
    makeSurface(root, theme::card, theme::blue);
    const Place inside = whole.inset(theme::margin, 0, theme::margin, 0);
    addLabel(root, "Name", inside.part(0, nameShare), "", theme::label.left());
    addLabel(root, "Address", inside.part(nameShare, addressShare), "", theme::note.left());
    auto& join = root.add<JoinServerList>();
    join.listButtonText = addLabel(root, "Action", inside.part(addressShare, 1), "Join",
                                   theme::label.right().tinted(theme::gold));
    makePressable(root, nullptr).onClick.connect(join, &JoinServerList::JoinServer);
}

void addServerList(GameObject& column) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "On your network", theme::heading.left());
    GameObject& entries = addScrollList(column, "Servers", rows.rest());
    addLabel(entries, "Searching", fromTop(0, theme::controlHeight), "Looking for servers…", theme::note);

    auto& list = column.add<UpdateServerList>();
    list.UIParent = entries;
    list.listObject = Template("Server", buildServerButton);
}

void addTypedJoin(GameObject& column) {
    // Added before the fields, because its starting address and port are the text they open with.
    // The form and the component therefore agree before anything is typed.
    auto& join = column.add<JoinServerList>();
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "By address", theme::heading.left());
    addLabel(column, "AddressCaption", rows.next(noteHeight), "Address", theme::body.left());
    addField(column, "Address", rows.next(),
             {.placeholder = "As on the host's page", .text = join.IPAddress, .maxLength = maxAddressLength})
        .onValueChanged.connect(join, &JoinServerList::EditIP);
    addLabel(column, "PortCaption", rows.next(noteHeight), "Port", theme::body.left());
    addField(column, "Port", rows.next(),
             {.text = std::to_string(join.ServerPort), .maxLength = maxPortLength, .digitsOnly = true})
        .onEndEdit.connect(join, &JoinServerList::EditPort);

    Button& button = addButton(column, "Join", fromBottom(0, theme::controlHeight),
                               {.label = "Join", .icon = "join", .color = theme::orange});
    button.onClick.connect(join, &JoinServerList::JoinServerManual);
    join.mainButtonText = labelOf(button);
}

} // namespace

void buildJoinPage(GameObject& body) {
    addServerList(addWidget(body, "Found", whole.part(0, listShare)));
    addTypedJoin(addWidget(body, "Typed", whole.part(listShare, 1).inset(theme::gap, 0, 0, 0)));
}

} // namespace tf
