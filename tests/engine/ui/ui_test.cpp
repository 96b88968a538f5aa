/*
 * Drives widgets with simulated fingers, clicks and keys in a game without content, then checks
 * their state and what their handlers recorded. The fixture owns the game and one canvas, and the
 * handlers append to a shared list, so one comparison shows which of them ran, how often and in
 * what order. After raw finger input a test steps the game before it looks at the result.
 */
#include "content/ui/controls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

constexpr Vec2 controlSize{400, 100};

class UiTest : public testing::Test {
protected:
    UiTest() { canvas.add<Canvas>(); }

    // The name is the object's name, its label and its entry in clicks. The handler captures it by
    // value because it runs long after this call has returned.
    Button& addCounted(GameObject& parent, const std::string& name, const Place& place) {
        Button& button = addButton(parent, name, place, {.label = name});
        button.onClick.connect(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    Joystick& addStick(const std::string& name, Vec2 corner, Joystick::Type type) {
        auto& stick = addTouchArea(canvas, name, at(corner, {}, {600, 600})).add<Joystick>();
        stick.type = type;
        stick.background =
            addWidget(stick.object(), "Ring", at(anchor::centre, {}, {300, 300})).get<RectTransform>();
        stick.handle = addWidget(stick.background->object(), "Knob", whole).get<RectTransform>();
        return stick;
    }

    static Rect areaOf(const Component& widget) { return widget.object().get<RectTransform>()->frame().area; }

    // The finger is a temporary that ends with its statement, so the press and the release both
    // come before the step.
    void tapAt(Vec2 position) {
        (void)Finger(game, position);
        game.step();
    }

    using Names = std::vector<std::string>;
    // Must stay above canvas, which is created from its scene when the members are initialised in
    // order.
    TestGame game{TestGame::Content::none};
    GameObject& canvas = game.scene().create("Canvas");
    Names clicks;
};

TEST_F(UiTest, WidgetsKeepTheirCornerAndShapeOnAnyScreen) {
    const Button& button = addCounted(canvas, "A", at(anchor::topRight, {-60, -30}, {300, 150}));
    // The sizes fit a 1920 by 1080 layout scaled by the smaller of the two ratios. On 960 by 540
    // that is 0.5: the right edge is 960 - 60 / 2 = 930, the top is 540 - 30 / 2 = 525, and the
    // button measures 150 by 75. On 2400 by 1080 it is 1, so the right edge is 2400 - 60 = 2340.
    const std::pair<PixelSize, Rect> cases[] = {{{960, 540}, {{780, 450}, {930, 525}}},
                                                {{960, 720}, {{780, 630}, {930, 705}}},
                                                {{2400, 1080}, {{2040, 900}, {2340, 1050}}}};
    for (const auto& [screen, area] : cases) {
        game.game().display().fitWindow(screen);
        EXPECT_EQ(areaOf(button), area) << screen.x << 'x' << screen.y;
    }
}

TEST_F(UiTest, ThePointerGoesToTheTopmostImageThatIsSwitchedOn) {
    const Place middle = at(anchor::centre, {}, controlSize);
    Button& below = addCounted(canvas, "Below", middle);
    Button& above = addCounted(canvas, "Above", middle);
    const Vec2 point = areaOf(above).centre();
    tapAt(point);
    above.interactable = false; // It still covers the other.
    tapAt(point);
    above.object().get<Image>()->setEnabled(false);
    tapAt(point);
    below.object().add<CanvasGroup>().interactable = false;
    tapAt(point);
    // Four taps give two clicks: the second is swallowed by the upper button and the fourth by the
    // group that was switched off.
    EXPECT_EQ(clicks, (Names{"Above", "Below"}));
}

TEST_F(UiTest, AReleaseElsewhereIsNoClickButEndsThePress) {
    const Button& button = addCounted(canvas, "A", at(anchor::centre, {}, controlSize));
    {
        Finger finger(game, "A");
        // The button is 100 high and pressed at its centre, so 200 upwards is well outside it. It
        // still counts as pressed until the finger goes at the end of the block.
        finger.drag({0, 200});
        game.step();
        EXPECT_TRUE(button.pressed());
    }
    game.step();
    EXPECT_FALSE(button.pressed());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiTest, TwoFingersAndTheMouseWorkAtOnce) {
    const Joystick& fixed = addStick("Fixed", anchor::bottomLeft, Joystick::Type::fixed);
    const Joystick& floating = addStick("Floating", anchor::bottomRight, Joystick::Type::floating);
    addCounted(canvas, "A", at(anchor::top, {}, controlSize));
    const Vec2 offCentre{50, 0};
    {
        Finger left(game, areaOf(fixed).centre() + offCentre);
        // The floating ring moves to where the finger lands, so this offset adds nothing to the
        // direction, and the long drag up reads as exactly one unit. The fixed stick reads the
        // same offset as 0.5.
        Finger right(game, areaOf(floating).centre() + offCentre);
        right.drag({0, 500});
        // A second finger on a stick that is already held must not take it over, or the direction
        // would turn to the left.
        const Finger intruder(game, areaOf(fixed).centre() - offCentre);
        click(game, "A");
        EXPECT_NEAR(glm::distance(fixed.direction(), {0.5f, 0}), 0, 0.01f);
        EXPECT_NEAR(glm::distance(floating.direction(), {0, 1}), 0, 0.01f);
    }
    game.step();
    EXPECT_EQ(clicks, Names{"A"});
    EXPECT_EQ(fixed.direction() + floating.direction(), Vec2(0));
    EXPECT_EQ(floating.background->offset(), Vec2(0));
}

TEST_F(UiTest, AListClipsItsEntriesAndScrollsInsteadOfClicking) {
    GameObject& list = addScrollList(canvas, "List", at(anchor::centre, {}, {400, 300}));
    // Ten rows of 100 in a window of 300 leave row 3 just below the edge. Dragging up by 120
    // brings it into view.
    for (int i = 0; i < 10; ++i) addCounted(list, std::to_string(i), fromTop(0, 100));
    game.step();
    EXPECT_FALSE(reachable(game, list.child(3)));
    {
        Finger finger(game, "Content/1");
        finger.drag({0, 120});
    }
    game.step();
    EXPECT_TRUE(reachable(game, list.child(3)));
    click(game, "Content/9");
    EXPECT_EQ(clicks, Names{"9"});
}

TEST_F(UiTest, CodeFiresATogglesHandlerButNotAFields) {
    Rows rows;
    Toggle& toggle = addToggle(canvas, "Toggle", rows.next(), "", false);
    InputField& field = addField(canvas, "Field", rows.next(), {});
    toggle.onValueChanged.connect(toggle, [this](bool on) { clicks.emplace_back(on ? "on" : "off"); });
    field.onValueChanged.connect(field, [this](std::string text) { clicks.push_back(text); });

    toggle.setOn(true);
    field.setText("quiet");
    click(game, "Toggle");
    typeInto(game, "Field", "loud");
    // There is no "quiet", as setText runs no handler, while setOn does. The single "loud" shows
    // that typing reports the whole text once and not letter by letter.
    EXPECT_EQ(clicks, (Names{"on", "off", "loud"}));
}

TEST_F(UiTest, AFieldEditsWholeCharactersAndKeepsTheKeysWhileItHasFocus) {
    InputField& field = addField(canvas, "Field", at(anchor::centre, {}, controlSize), {.maxLength = 5});
    field.onSubmit.connect(field, [this](std::string text) { clicks.push_back(text); });
    Input& input = game.game().input();
    typeInto(game, "Field", "Жу\tк€ab");
    // The tab is dropped and the limit counts characters, not bytes: these five take ten bytes in
    // UTF-8, and the b is the sixth character.
    EXPECT_EQ(field.text(), "Жук€a");

    // Left puts the caret before the a, Backspace removes the euro sign, and Delete at the start
    // removes the first letter. The fed letter then goes in front of what is left.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) game.tap(key);
    input.feedText("Л");
    game.hold(Key::D);
    game.step();
    EXPECT_FALSE(input.held(Key::D));

    game.tap(Key::Return);
    game.step(2);
    EXPECT_EQ(clicks, Names{"Лукa"});
    // D has been down all along, so the game sees it again once the field is submitted, without a
    // new press.
    EXPECT_TRUE(input.held(Key::D));

    click(game, "Field");
    field.object().get<Image>()->setEnabled(false);
    game.step();
    EXPECT_FALSE(input.keysMuted()) << "a hidden field must let go of the keyboard";
}

TEST_F(UiTest, TextShrinksAndIsThenCutToItsRoom) {
    const Font font{40};
    for (const bool wrap : {false, true}) {
        // Two hundred wide letters do not fit even at half of size 40, so the text must both
        // shrink to 20 and be cut. The limits of 71 and 301 allow one unit for rounding.
        const std::string text = "Очень длинное имя " + std::string(200, 'W');
        const TextLayout layout = layOutText(game.game().fonts(), {text, font, {300, 70}, wrap, 0.5f});
        EXPECT_FLOAT_EQ(layout.font.size, 20);
        EXPECT_LE(static_cast<float>(layout.lines.size()) * Fonts::lineHeight(layout.font), 71);
        for (const TextLayout::Line& line : layout.lines) EXPECT_LE(line.width, 301);
        EXPECT_TRUE(layout.lines.back().text.ends_with("…"));
    }
}

} // namespace
} // namespace tf
