#pragma once

#include "engine/scene/component.h"

#include <string_view>

// Menus, pages and dialogs stay in the scene. They are shown and hidden by their animators, and by switching
// their images and texts.
namespace tf {

namespace panelStates {
inline constexpr std::string_view pageShown = "IdlePanel", pageHidden = "IdlePanelOut";
inline constexpr std::string_view barShown = "IdleMinor", barHidden = "IdleMinorUp";
inline constexpr std::string_view titleShown = "IdleMain", titleHidden = "IdleMainDown";
} // namespace panelStates

namespace panelTriggers {
inline constexpr std::string_view entry = "Entry", exit = "Exit";
}

inline constexpr std::string_view messageDialogPath = "NoDestroyCanvas/Message";

/// Remembers whether its object was last opened or closed. It starts closed.
class Panel final : public Component {
public:
    explicit Panel(bool open = false) : open_(open) {}

    bool isOpen() const { return open_; }
    void open();
    void close();

private:
    void awake() override;
    void fire(std::string_view trigger, std::string_view opposite);

    bool open_;
    int closings_ = 0;
};

void openPanel(GameObject& root);
/// Its images and texts go off once the animation has played, unless it has been opened again by then.
void closePanel(GameObject& root);

/// Open, and at rest.
bool isShown(const GameObject& root);
/// Closed, and at rest.
bool isHidden(const GameObject& root);

/// Switches every image and text at and below the object.
void switchGraphics(const GameObject& root, bool on);

/// Writes a dialog's title and its message, which is that child of its body, and opens it.
void openDialog(GameObject& root, std::string title, std::string message, int messageIndex = 1);
/// In the dialog that all scenes share. Without that dialog it does nothing.
void showMessage(const Scene& scene, std::string title, std::string message);

} // namespace tf
