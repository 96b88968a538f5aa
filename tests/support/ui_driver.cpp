#include "support/ui_driver.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tf {
namespace {

/// In seconds: longer than any panel takes to come or go.
constexpr float patience = 1.5f;

bool isWithin(Ref<GameObject> object, Ref<GameObject> root) {
    while (object && object != root) object = object->parent();
    return static_cast<bool>(object);
}

Vec2 middleOf(const GameObject& object) {
    const auto stick = object.get<Joystick>();
    return (stick ? stick->background : object.get<RectTransform>())->frame().area.centre();
}

void scrollTo(TestGame& game, const GameObject& target) {
    const auto view = target.nearest<ScrollView>();
    if (!view || view->object().get<RectTransform>()->frame().area.contains(middleOf(target))) return;
    const Vec2 middle = middleOf(view->object());
    game.movePointer(middle);
    game.game().input().feedWheel(middleOf(target).y > middle.y ? 1 : -1);
}

/// Until the object can be pressed and has stopped moving.
bool awaitReachable(TestGame& game, Ref<GameObject> target) {
    Vec2 last = middleOf(*target);
    game.step();
    const auto ready = [&] {
        if (!target) return true;
        scrollTo(game, *target);
        return std::exchange(last, middleOf(*target)) == middleOf(*target) && reachable(game, *target);
    };
    return game.runUntil(ready, patience) && target;
}

Ref<GameObject> awaitObject(TestGame& game, std::string_view path) {
    EXPECT_TRUE(game.runUntil([&] { return static_cast<bool>(game.scene().find(path)); }, patience))
        << "there is no \"" << path << '"';
    return game.scene().find(path);
}

/// Touch controls hide until a finger touches, and the first comes down where they will show.
bool waitsForTouch(TestGame& game, GameObject& target) {
    if (game.game().ui().touched()) return false;
    const auto stick = target.get<Joystick>();
    for (Ref<GameObject> part = stick ? Ref(stick->background->object()) : Ref(target); part;
         part = part->parent())
        if (const auto group = part->get<CanvasGroup>(); group && group->touchOnly) return true;
    return false;
}

} // namespace

bool visible(TestGame& game, std::string_view path) {
    const auto root = game.scene().find(path);
    return root && std::ranges::any_of(game.game().ui().placed(), [&](const PlacedGraphic& entry) {
               return entry.tint.a > 0 && isWithin(entry.graphic->object(), root);
           });
}

bool showsText(TestGame& game, std::string_view words) {
    return std::ranges::any_of(game.game().ui().placed(), [words](const PlacedGraphic& entry) {
        const auto label = entry.graphic->object().get<Text>();
        return label && entry.tint.a > 0 && label->text.find(words) != std::string::npos;
    });
}

std::vector<std::string> unreadableTexts(TestGame& game) {
    constexpr float smallestReadable = 11;
    std::vector<std::string> small;
    for (const PlacedGraphic& entry : game.game().ui().placed()) {
        const auto label = entry.graphic->object().get<Text>();
        if (!label || entry.tint.a <= 0 || label->text.empty() || entry.frame.collapsed()) continue;
        const TextLayout layout =
            layOutText(game.game().fonts(), {label->text, label->font, glm::round(entry.frame.size()),
                                             label->wrap, label->minScale});
        if (const float drawn = layout.font.size * entry.frame.scale.y; drawn < smallestReadable)
            small.push_back(fmt::format("\"{}\" at {:.1f} px", label->text, drawn));
    }
    return small;
}

namespace {

struct DrawnText {
    Ref<Text> label;
    PlacedGraphic entry;
    TextLayout layout;
};

std::optional<DrawnText> layOut(TestGame& game, std::string_view path) {
    const Ref<GameObject> object = game.scene().find(path);
    const auto label = object ? object->get<Text>() : Ref<Text>();
    const auto placed = game.game().ui().placed();
    const auto entry = std::ranges::find_if(
        placed, [&](const PlacedGraphic& e) { return label && &e.graphic->object() == &*object; });
    if (entry == placed.end()) {
        ADD_FAILURE() << '"' << path << "\" is not a text on the screen";
        return std::nullopt;
    }
    return DrawnText{
        label, *entry,
        layOutText(game.game().fonts(), {label->text, label->font, glm::round(entry->frame.size()),
                                         label->wrap, label->minScale})};
}

} // namespace

std::string drawnText(TestGame& game, std::string_view path) {
    const auto drawn = layOut(game, path);
    std::string lines;
    if (drawn)
        for (const TextLayout::Line& line : drawn->layout.lines) lines += line.text;
    return lines;
}

std::pair<float, float> textSpan(TestGame& game, std::string_view path) {
    const auto drawn = layOut(game, path);
    if (!drawn) return {};
    const auto& [label, entry, layout] = *drawn;
    float width = 0;
    for (const TextLayout::Line& line : layout.lines)
        width = std::max(width, line.width * entry.frame.scale.x);
    const Rect area = entry.frame.area;
    switch (label->align) {
    case Text::Align::left: return {area.min.x, area.min.x + width};
    case Text::Align::right: return {area.max.x - width, area.max.x};
    case Text::Align::centre: break;
    }
    return {area.centre().x - width / 2, area.centre().x + width / 2};
}

bool reachable(TestGame& game, GameObject& target) {
    const Ui& ui = game.game().ui();
    ui.placed(); // Layouts move their children when they are placed.
    return isWithin(ui.objectAt(middleOf(target)), target);
}

bool bringIntoView(TestGame& game, GameObject& target) {
    return awaitReachable(game, target);
}

void click(TestGame& game, std::string_view path) {
    if (const auto target = awaitObject(game, path)) click(game, *target);
}

void click(TestGame& game, GameObject& target) {
    const std::string name = target.name();
    ASSERT_TRUE(awaitReachable(game, target)) << '"' << name << "\" is hidden or covered";
    const Vec2 position = middleOf(target);
    for (const bool down : {true, false}) {
        game.game().input().feedButton(MouseButton::left, down, position);
        game.step();
    }
}

void typeInto(TestGame& game, std::string_view path, std::string_view text) {
    click(game, path);
    const auto field = game.scene().find(path)->get<InputField>();
    ASSERT_TRUE(field && field->focused()) << '"' << path << "\" takes no text";
    game.tap(Key::End);
    for (std::size_t i = 0; i < field->text().size(); ++i) game.tap(Key::Backspace);
    game.game().input().feedText(text);
    game.step();
}

Finger::Finger(TestGame& game, Vec2 position) : game_(game), start_(position), position_(position) {
    send(PointerEvent::Kind::down);
}

Finger::Finger(TestGame& game, std::string_view path) : game_(game) {
    const auto target = awaitObject(game, path);
    EXPECT_TRUE(waitsForTouch(game, *target) || awaitReachable(game, target))
        << '"' << path << "\" is hidden or covered";
    start_ = position_ = middleOf(*target);
    if (const auto stick = target->get<Joystick>())
        stickRadius_ = stick->background->frame().area.size().x / 2;
    send(PointerEvent::Kind::down);
}

Finger::~Finger() {
    send(PointerEvent::Kind::up);
}

void Finger::drag(Vec2 pixels) {
    position_ = start_ + pixels;
    send(PointerEvent::Kind::move);
}

void Finger::send(PointerEvent::Kind kind) {
    // No two fingers on the screen share an address.
    game_.game().input().feed(PointerEvent{reinterpret_cast<PointerEvent::Id>(this), kind, position_});
}

} // namespace tf
