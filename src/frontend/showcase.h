#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace tf {

class RectTransform;

/// While a page is open that leaves room at its right, the menu's fighter stands still in that room, so that
/// a new skin or name can be seen and the fighter never stands behind the page. A page that leaves too little
/// room hides the fighter, which then roams beside the home menu as before.
class Showcase final : public Component {
public:
    /// The boxes of the pages, each below its Panel.
    std::vector<Ref<RectTransform>> boxes;
    /// While none of them is open, the fighter roams beside this.
    Ref<RectTransform> home;
    /// The room, in canvas units, that the fighter and its name tag need beside a page.
    float room = 0;

private:
    void update(float dt) override;
    /// In pixels.
    std::optional<float> openPagesRightEdge() const;
};

} // namespace tf
