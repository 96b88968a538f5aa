#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace tf {

class GameObject;

struct MenuPage {
    /// Of the page's object and of its tab.
    std::string name;
    std::string title;
    std::string icon;
    /// In canvas units.
    Vec2 bodySize;
    void (*build)(GameObject& body);
    /// Keeps to the left of the screen, so that the fighter stays in view.
    bool beside = false;
};

/// What one button of the home menu leads to: a tab bar, which opens on its first page.
struct MenuSection {
    std::string button;
    std::string bar;
    std::string label;
    std::string icon;
    Color color;
    std::vector<MenuPage> pages;
};

/// In the order of the home menu.
std::vector<MenuSection> menuSections();

} // namespace tf
