#pragma once

#include <string>
#include <string_view>

namespace tf {

/// Names a picture by its path in the art folder, without the extension. The picture's point (0, 0) is its
/// pivot.
class Sprite final {
public:
    /// How many of a picture's units make one unit of the world.
    static constexpr float unitsPerWorldUnit = 20;

    /// No picture: nothing is drawn.
    Sprite() = default;
    explicit Sprite(std::string_view name) : name_(name) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
};

} // namespace tf
