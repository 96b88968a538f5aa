/*
 * Settles a menu fighter's colour at start and repaints its parts. The local player's colour comes
 * from the shared record if one is chosen there, else from the three stored channels, else from a
 * random draw; another fighter keeps its own m_NewColor.
 */
#include "fighter/colour_setter_load.h"

#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "fighter/colouriser_ai.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

void store(Preferences& prefs, Color color) {
    prefs.setFloat(prefKeys::red, color.r);
    prefs.setFloat(prefKeys::green, color.g);
    prefs.setFloat(prefKeys::blue, color.b);
}

} // namespace

Color choosePlayerColor(const Component& asker) {
    // A reference into the shared record, so the assignments below also put the colour in force
    // for later callers. Clear means that none is chosen yet.
    Color& color = asker.shared<SyncData>().color;
    if (color != colors::clear) return color;

    Preferences& prefs = asker.prefs();
    if (prefs.has(prefKeys::red) && prefs.has(prefKeys::green) && prefs.has(prefKeys::blue)) {
        const auto channel = [&](const std::string& key) {
            return glm::clamp(prefs.getFloat(key), 0.0f, 1.0f);
        };
        color = {channel(prefKeys::red), channel(prefKeys::green), channel(prefKeys::blue), 1.0f};
    } else {
        constexpr Span vivid{0.5f, 1.0f};
        color = asker.random().color(vivid, vivid);
        store(prefs, color);
    }
    return color;
}

void ColourSetterLoad::start() {
    SetColor(localLobby ? choosePlayerColor(*this) : m_NewColor);
}

void ColourSetterLoad::SetColor(Color color) {
    // Set before the repaint, because parts without a networked setter read their colour back from
    // here.
    m_NewColor = color;
    if (localLobby) {
        store(prefs(), color);
        shared<SyncData>().color = color;
    }
    repaint(object());
}

} // namespace tf
