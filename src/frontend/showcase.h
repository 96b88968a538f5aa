#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace tf {

class RectTransform;

/// While a page at the left of the screen is open, the menu's fighter stands still in the room beside it, so
/// that a new skin or name can be seen.
class Showcase final : public Component {
public:
    /// The boxes of those pages, each below its Panel.
    std::vector<Ref<RectTransform>> boxes;
    /// While none of them is open, the fighter roams beside this.
    Ref<RectTransform> home;

private:
    void update(float dt) override;
    /// In pixels.
    std::optional<float> openPagesRightEdge() const;
};

} // namespace tf
