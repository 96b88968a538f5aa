/*
 * Works the interface as a player would and judges what it shows. Clicks and typing first step the
 * game until their target exists, stands still and is not covered, and then feed input at its
 * middle. The checks go through the graphics that Ui::placed() lists in the order of drawing, and
 * measure them in pixels of the screen; the one for contrast also captures a picture with the
 * texts switched off. A click that cannot be made is reported through GoogleTest, while the checks
 * return their findings.
 */
#include "support/ui_driver.h"

#include "engine/render/offscreen_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// In seconds: longer than any panel takes to come or go.
constexpr float patience = 1.5f;

// Climbs from the object until it meets the root or runs out of parents. An object is therefore
// within itself, and an empty one is within nothing.
bool isWithin(Ref<GameObject> object, Ref<GameObject> root) {
    while (object && object != root) object = object->parent();
    return static_cast<bool>(object);
}

// A joystick is measured by its background and not by its own rectangle, so that a finger starts
// in the middle of the stick.
Vec2 middleOf(const GameObject& object) {
    const auto stick = object.get<Joystick>();
    return (stick ? stick->background : object.get<RectTransform>())->frame().area.centre();
}

void scrollTo(TestGame& game, const GameObject& target) {
    const auto view = target.nearest<ScrollView>();
    // Only the target's middle has to be in the view, as that is where the press lands.
    if (!view || view->object().get<RectTransform>()->frame().area.contains(middleOf(target))) return;
    const Vec2 middle = middleOf(view->object());
    game.movePointer(middle);
    // One notch for each call, up or down by where the target lies from the view's middle.
    // awaitReachable calls this again in every frame, so a far target comes in notch by notch.
    game.game().input().feedWheel(middleOf(target).y > middle.y ? 1 : -1);
}

/// Until the object can be pressed and has stopped moving.
bool awaitReachable(TestGame& game, Ref<GameObject> target) {
    Vec2 last = middleOf(*target);
    game.step();
    const auto ready = [&] {
        // A target that is destroyed meanwhile ends the wait at once, and the return below then
        // gives false.
        if (!target) return true;
        scrollTo(game, *target);
        // The exchange stores the new middle and hands back the one from the frame before, so this
        // holds only once the target has kept its place for a whole frame.
        return std::exchange(last, middleOf(*target)) == middleOf(*target) && reachable(game, *target);
    };
    return game.runUntil(ready, patience) && target;
}

Ref<GameObject> awaitObject(TestGame& game, std::string_view path) {
    // A failed EXPECT does not end the function, so the caller can get an empty reference.
    EXPECT_TRUE(game.runUntil([&] { return static_cast<bool>(game.scene().find(path)); }, patience))
        << "there is no \"" << path << '"';
    return game.scene().find(path);
}

/// Touch controls hide until a finger touches, and the first comes down where they will show.
bool waitsForTouch(TestGame& game, GameObject& target) {
    // After the first touch, touch controls are waited for like any others.
    if (game.game().ui().touched()) return false;
    const auto stick = target.get<Joystick>();
    for (Ref<GameObject> part = stick ? Ref(stick->background->object()) : Ref(target); part;
         part = part->parent())
        if (const auto group = part->get<CanvasGroup>(); group && group->touchOnly) return true;
    return false;
}

constexpr float smallestCapitals = 9;
/// From this size up, letters read with less contrast.
constexpr float largeText = 24;
constexpr float leastContrast = 4.5f;

TextLayout layOut(TestGame& game, const Text& label, const PlacedGraphic& entry) {
    // The layout is in the frame's own units, before scaling, so callers multiply its widths and
    // heights by frame.scale to get pixels.
    return layOutText(game.game().fonts(),
                      {label.text, label.font, glm::round(entry.frame.size()), label.wrap, label.minScale});
}

/// The share of light that a colour's channel gives off, from its sRGB value.
float linear(float channel) {
    constexpr float knee = 0.04045f;
    // Dark channels follow a straight line and the others a power curve: 0.5 gives about 0.21, not
    // half the light.
    return channel <= knee ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(Vec3 colour) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float contrast(Vec3 a, Vec3 b) {
    constexpr float flare = 0.05f;
    const float first = luminance(a);
    const float second = luminance(b);
    // The brighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, equal colours give 1, and the flare keeps the divisor above
    // zero.
    return (std::max(first, second) + flare) / (std::min(first, second) + flare);
}

std::string pathOf(const GameObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

Rect intersection(const Rect& a, const Rect& b) {
    // The upper corner is never below the lower one, so areas apart give a size of zero and not a
    // negative one: spans 0 to 10 and 20 to 30 give 20 to 20.
    return {glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max))};
}

/// Whether something drawn after the text, such as the shade behind a dialog, lies over its middle: a covered
/// text is not there to be read.
bool coveredLater(const PlacedGraphic& text, std::vector<PlacedGraphic>::const_iterator later,
                  std::vector<PlacedGraphic>::const_iterator end) {
    const Vec2 middle = text.frame.area.centre();
    // An entry covers the text only if it catches the pointer, is not fully transparent and holds
    // the text's middle within its clip. The text's own object and its ancestors do not count, as
    // they are what it stands on.
    return std::any_of(later, end, [&](const PlacedGraphic& entry) {
        return entry.catchesPointer && entry.tint.a > 0 && entry.clip.contains(middle) &&
               entry.frame.area.contains(middle) &&
               !isWithin(text.graphic->object(), entry.graphic->object());
    });
}

/// The screen as it would be drawn without any text.
Bitmap pictureWithoutTexts(TestGame& game, const std::vector<PlacedGraphic>& placed) {
    std::vector<Ref<Text>> hidden;
    for (const PlacedGraphic& entry : placed)
        if (const auto label = entry.graphic->object().get<Text>(); label && label->enabled()) {
            // Only texts that were enabled are noted, so one that was off before stays off
            // afterwards.
            label->setEnabled(false);
            hidden.push_back(label);
        }
    Bitmap picture = game.renderer().capture();
    for (const Ref<Text>& label : hidden) label->setEnabled(true);
    return picture;
}

/// Where the capitals of a text lie, from the top of the first line to the baseline of the last, in pixels
/// of the screen, whose rows count up from its bottom.
Rect inkArea(TestGame& game, const PlacedGraphic& entry, const Text& label, const TextLayout& layout) {
    const Rect area = entry.frame.area;
    const float scale = entry.frame.scale.y;
    float width = 0;
    for (const TextLayout::Line& line : layout.lines)
        width = std::max(width, line.width * entry.frame.scale.x);
    const float lineHeight = Fonts::lineHeight(layout.font) * scale;
    const float capitals = game.game().fonts().capHeight(layout.font) * scale;
    const float lines = static_cast<float>(layout.lines.size());
    // Unless the text starts at the top, its lines are centred as a block. In a box from 100 to
    // 160, two lines of height 20 start at 130 + 20 = 150; capitals 14 tall then reach from 147
    // down to 147 - 14 - 20 = 113.
    const float blockTop = label.fromTop ? area.max.y : area.centre().y + lineHeight * lines / 2;
    const float top = blockTop - (lineHeight - capitals) / 2;
    const float bottom = top - capitals - (lines - 1) * lineHeight;
    const float left = label.align == Text::Align::left    ? area.min.x
                       : label.align == Text::Align::right ? area.max.x - width
                                                           : area.centre().x - width / 2;
    return {{left, bottom}, {left + width, top}};
}

/// The colour in the middle of the area's by brightness, which for what lies behind a text is its ground.
Vec3 medianColour(const Bitmap& picture, const Rect& area) {
    std::vector<Vec3> colours;
    // The picture's rows count from its top and the area's from the bottom, so in a picture 720
    // high, y = 0 reads row 719.
    const int top = picture.height() - 1;
    for (int y = std::max(0, static_cast<int>(area.min.y));
         y < std::min(picture.height(), static_cast<int>(area.max.y)); ++y)
        for (int x = std::max(0, static_cast<int>(area.min.x));
             x < std::min(picture.width(), static_cast<int>(area.max.x)); ++x) {
            const Pixel pixel = picture.at(x, top - y);
            colours.push_back(Vec3(pixel.r, pixel.g, pixel.b) / static_cast<float>(fullChannel));
        }
    // An area wholly off the picture has no pixels, and black stands for its colour.
    if (colours.empty()) return Vec3(0);
    const auto middle = colours.begin() + static_cast<std::ptrdiff_t>(colours.size() / 2);
    // Puts just the middle element in its place, which is all that a median needs. Unlike a mean,
    // it is a colour that the picture really has, and a few stray bright pixels do not shift it.
    std::ranges::nth_element(colours, middle, {}, luminance);
    return *middle;
}

} // namespace

// One graphic with some opacity at or below the path is enough; whether something else covers it
// is not asked.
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
    // Taken before the texts are switched off for the picture, so it still lists them with their
    // tints and frames.
    const std::vector<PlacedGraphic> placed = game.game().ui().placed();
    const Bitmap behind = pictureWithoutTexts(game, placed);
    std::vector<std::string> unreadable;
    for (auto entry = placed.begin(); entry != placed.end(); ++entry) {
        const auto label = entry->graphic->object().get<Text>();
        if (!label || entry->tint.a <= 0 || label->text.empty() || entry->frame.collapsed() ||
            coveredLater(*entry, std::next(entry), placed.end()))
            continue;
        const TextLayout layout = layOut(game, *label, *entry);
        const float capitals = game.game().fonts().capHeight(layout.font) * entry->frame.scale.y;
        if (capitals < smallestCapitals)
            unreadable.push_back(fmt::format("\"{}\" with capitals {:.1f} px tall", label->text, capitals));
        // Only the contrast is skipped here, as the height has been tested already. Size 16 at a
        // scale of 1.5 reaches 24 and counts as large.
        if (layout.font.size * entry->frame.scale.y >= largeText) continue;
        // A dark edge carries a text's contrast over whatever lies behind it.
        const Vec3 ground =
            label->outline > 0 ? Vec3(0) : medianColour(behind, inkArea(game, *entry, *label, layout));
        // A translucent text is judged by the colour it ends up with: white at half opacity over
        // black is a grey of 0.5, with a contrast of about 5.3.
        const Vec3 ink = glm::mix(ground, Vec3(entry->tint.r, entry->tint.g, entry->tint.b), entry->tint.a);
        if (const float ratio = contrast(ink, ground); ratio < leastContrast)
            unreadable.push_back(fmt::format("\"{}\" at a contrast of {:.1f}:1", label->text, ratio));
    }
    return unreadable;
}

std::vector<std::string> overlaps(TestGame& game) {
    struct Widget {
        GameObject* object;
        Rect area;
    };
    const std::vector<PlacedGraphic> placed = game.game().ui().placed();
    std::vector<Widget> widgets;
    for (auto entry = placed.begin(); entry != placed.end(); ++entry) {
        GameObject& object = entry->graphic->object();
        const auto label = object.get<Text>();
        const bool control = object.get<Button>() || object.get<Toggle>() || object.get<InputField>();
        if (entry->tint.a <= 0 || entry->frame.collapsed() ||
            (!control && !(label && !label->text.empty())) ||
            coveredLater(*entry, std::next(entry), placed.end()))
            continue;
        // A control takes up its whole frame but a text only its letters, so the empty margins of
        // two text boxes may overlap.
        const Rect area =
            control ? entry->frame.area : inkArea(game, *entry, *label, layOut(game, *label, *entry));
        // Parts that the clip hides, as in a scrolled list, cannot collide with anything.
        widgets.push_back({&object, intersection(area, entry->clip)});
    }
    constexpr float slack = 1;
    std::vector<std::string> found;
    for (auto a = widgets.begin(); a != widgets.end(); ++a)
        for (auto b = std::next(a); b != widgets.end(); ++b) {
            const Rect shared = intersection(a->area, b->area);
            // The shared area has to be more than a pixel both wide and high, so edges that touch
            // pass. A widget inside another, such as a button's label, belongs there.
            if (shared.size().x <= slack || shared.size().y <= slack || isWithin(*a->object, *b->object) ||
                isWithin(*b->object, *a->object))
                continue;
            found.push_back(fmt::format("{} and {}", pathOf(*a->object), pathOf(*b->object)));
        }
    return found;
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
    // An empty label matches no entry, so a missing path, an object without text and a text that
    // is not placed all end in the failure below. Testing the label first also keeps an empty
    // object from being dereferenced.
    const auto entry = std::ranges::find_if(
        placed, [&](const PlacedGraphic& e) { return label && &e.graphic->object() == &*object; });
    if (entry == placed.end()) {
        ADD_FAILURE() << '"' << path << "\" is not a text on the screen";
        return std::nullopt;
    }
    // The entry is copied, because the list it points into ends with this function.
    return DrawnText{
        label, *entry,
        layOutText(game.game().fonts(), {label->text, label->font, glm::round(entry->frame.size()),
                                         label->wrap, label->minScale})};
}

} // namespace

std::string drawnText(TestGame& game, std::string_view path) {
    const auto drawn = layOut(game, path);
    std::string lines;
    // Lines are joined with nothing between them, and a text that is not on the screen gives an
    // empty string.
    if (drawn)
        for (const TextLayout::Line& line : drawn->layout.lines) lines += line.text;
    return lines;
}

std::pair<float, float> textSpan(TestGame& game, std::string_view path) {
    const auto drawn = layOut(game, path);
    // The failure is recorded by now, and the caller gets 0 and 0.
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
    // A width of 40 in a box from 100 to 200 gives 130 to 170.
    return {area.centre().x - width / 2, area.centre().x + width / 2};
}

bool reachable(TestGame& game, GameObject& target) {
    const Ui& ui = game.game().ui();
    ui.placed(); // Layouts move their children when they are placed.
    // A hit on a child, such as the label of a button, counts as a hit on the target.
    return isWithin(ui.objectAt(middleOf(target)), target);
}

bool bringIntoView(TestGame& game, GameObject& target) {
    return awaitReachable(game, target);
}

void click(TestGame& game, std::string_view path) {
    if (const auto target = awaitObject(game, path)) click(game, *target);
}

void click(TestGame& game, GameObject& target) {
    // Copied first, since the target may be gone by the time the message is written.
    const std::string name = target.name();
    ASSERT_TRUE(awaitReachable(game, target)) << '"' << name << "\" is hidden or covered";
    const Vec2 position = middleOf(target);
    // Press and release get a frame each, so the interface sees them one after the other. Both use
    // the position from before, as the press may move the target or destroy it.
    for (const bool down : {true, false}) {
        game.game().input().feedButton(MouseButton::left, down, position);
        game.step();
    }
}

void typeInto(TestGame& game, std::string_view path, std::string_view text) {
    click(game, path);
    const auto field = game.scene().find(path)->get<InputField>();
    ASSERT_TRUE(field && field->focused()) << '"' << path << "\" takes no text";
    // End comes before the Backspaces so that the whole old text lies in front of the caret. The
    // new text is fed last, and one step then follows for all of it.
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
    // A control that waits for the first touch cannot become reachable before it, so that case is
    // tested first and skips the wait.
    EXPECT_TRUE(waitsForTouch(game, *target) || awaitReachable(game, target))
        << '"' << path << "\" is hidden or covered";
    start_ = position_ = middleOf(*target);
    if (const auto stick = target->get<Joystick>())
        stickRadius_ = stick->background->frame().area.size().x / 2;
    send(PointerEvent::Kind::down);
}

Finger::~Finger() {
    // The finger stays down for as long as this object lives, so the game has to outlive it.
    send(PointerEvent::Kind::up);
}

void Finger::drag(Vec2 pixels) {
    // Counted from where the finger came down, not from its last place: dragging by 10 twice
    // leaves it 10 away.
    position_ = start_ + pixels;
    send(PointerEvent::Kind::move);
}

// This object's address ties down, move and up together, so it must not change place in between.
void Finger::send(PointerEvent::Kind kind) {
    // No two fingers on the screen share an address.
    game_.game().input().feed(PointerEvent{reinterpret_cast<PointerEvent::Id>(this), kind, position_});
}

void expectClearAndReadable(TestGame& game, const std::string& where) {
    // Both are EXPECTs, so one call reports the overlaps and the unreadable texts alike.
    EXPECT_THAT(overlaps(game), testing::IsEmpty()) << where;
    EXPECT_THAT(unreadableTexts(game), testing::IsEmpty()) << where;
}

} // namespace tf
