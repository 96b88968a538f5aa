/*
 * Lays out the page for hosting a server: settings and the host button on the left, the addresses
 * for friends on the right. One HostServer on the page's body serves both halves. The controls on
 * the left call its methods, and it is given the labels and number fields it works with. It is
 * added first because both halves need it while they are built.
 */
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "content/ui/widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "match/host_server.h"

namespace tf {
namespace {

constexpr float settingsShare = 0.6f;
constexpr float headingHeight = 56;
constexpr float lineHeight = 44;
constexpr float hintHeight = 100;
constexpr std::size_t maxNumberLength = 6;

InputField& addSetting(GameObject& column, Rows& rows, const std::string& name, const FieldLook& look) {
    return addField(column, name, addCaption(column, rows.next(), name), look);
}

void addSettings(GameObject& column, HostServer& host) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Your server", theme::heading.left());
    // The name is passed on with each change, but the port and health only when editing ends, so a
    // half-typed number is not handled.
    addSetting(column, rows, "Name", {.placeholder = "Unnamed Server!"})
        .onValueChanged.connect(host, &HostServer::EditName);
    host.portField = addSetting(column, rows, "Port", {.maxLength = maxNumberLength, .digitsOnly = true});
    host.portField->onEndEdit.connect(host, &HostServer::EditPort);
    // Unlike the port, this field is not limited to digits, so EditHealth can be given other text.
    host.healthField = addSetting(column, rows, "Health", {.maxLength = maxNumberLength});
    host.healthField->onEndEdit.connect(host, &HostServer::EditHealth);
    addLabel(column, "Hint", rows.next(hintHeight),
             "Host, let your friends join, then press Play and pick a level for everyone.",
             theme::note.left().wrapped());

    Button& button = addButton(column, "Host", fromBottom(0, theme::controlHeight),
                               {.label = "Host", .icon = "host", .color = theme::orange});
    button.onClick.connect(host, &HostServer::StartServer);
    // HostServer gets the button's label as well, so it can reach the caption without searching
    // for it.
    host.buttonText = labelOf(button);
}

Text& addAddress(GameObject& card, Rows& rows, const std::string& name, const std::string& caption) {
    addLabel(card, name + "Caption", rows.next(lineHeight), caption, theme::note);
    // "Unknown" stands until something else is written into the label, which the caller stores in
    // HostServer.
    return addLabel(card, name, rows.next(), "Unknown", theme::title);
}

void addAddresses(GameObject& column, HostServer& host) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Friends join at", theme::heading.left());
    // Takes all the height that is left, so nothing can be added to this column's rows after it.
    GameObject& well = addSurface(column, "Well", rows.rest(), theme::well).object();
    GameObject& card = addWidget(well, "Lines", whole.inset(theme::margin));

    // A second set of rows, as these are counted from the top of the card inside the well and not
    // from the top of the column.
    Rows lines;
    host.localIP = addAddress(card, lines, "Local", "On your network");
    host.publicIP = addAddress(card, lines, "Public", "Over the internet");
    addLabel(card, "Hint", lines.next(hintHeight), "For the internet, forward the UDP port on your router.",
             theme::note.wrapped());
    // Pinned to the bottom edge instead of taking a row, and empty until a port is written into
    // it.
    host.portText = addLabel(card, "Port", fromBottom(0, headingHeight), "", theme::heading);
}

} // namespace

void buildHostPage(GameObject& body) {
    auto& host = body.add<HostServer>();
    addSettings(addWidget(body, "Settings", whole.part(0, settingsShare)), host);
    addAddresses(addWidget(body, "Addresses", whole.part(settingsShare, 1).inset(theme::gap, 0, 0, 0)), host);
}

} // namespace tf
