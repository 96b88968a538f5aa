#pragma once

#include "engine/render/display.h"
#include "support/test_game.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Works the interface as a player does: by pointer and key events, on what can be seen. Objects are named by
// paths such as "Canvas/Minor/Shop". Whatever cannot be reached fails the running test.
namespace tf {

/// Whether anything at or below the object is drawn.
bool visible(TestGame& game, std::string_view path);
/// Whether some text on the screen contains these words.
bool showsText(TestGame& game, std::string_view words);
/// Every text on the screen that is hard to read, and why: its capitals are under 9 pixels tall, or, below
/// large sizes, its letters stand out less than 4.5 to 1 against what lies behind them.
std::vector<std::string> unreadableTexts(TestGame& game);
/// Every pair of controls and texts on the screen that lie over each other, where neither belongs to the
/// other, by their paths. What a dialog covers does not count.
std::vector<std::string> overlaps(TestGame& game);
/// Fails the running test, saying where, for every overlap and every text that is hard to read.
void expectClearAndReadable(TestGame& game, const std::string& where);
/// The windows, from 4:3 to 21:9, on which every screen has to read well.
inline const std::array<PixelSize, 5> everyWindowSize{PixelSize{1280, 720}, PixelSize{800, 600},
                                                      PixelSize{1920, 1080}, PixelSize{2560, 1600},
                                                      PixelSize{3440, 1440}};
/// From side to side, in pixels, the part of the text's frame that its widest line covers as drawn.
std::pair<float, float> textSpan(TestGame& game, std::string_view path);
/// The lines of the text as drawn, shrunk and cut to fit, one after another.
std::string drawnText(TestGame& game, std::string_view path);
/// Whether a press in the middle of the object would land on it, rather than on a cover or on nothing.
bool reachable(TestGame& game, GameObject& target);

/// Gives the object a moment to slide in and scrolls it into view; false if it stays hidden or covered.
bool bringIntoView(TestGame& game, GameObject& target);
/// Gives the object a moment to slide in, scrolls it into view, presses and releases the mouse on its middle,
/// and lets the frame with the click run.
void click(TestGame& game, std::string_view path);
void click(TestGame& game, GameObject& target);

/// Clicks the field, deletes what it holds and types the text. Tap the return key to submit it.
void typeInto(TestGame& game, std::string_view path, std::string_view text);

/// A finger on the screen, which lifts when it goes out of scope. Its moves show in the next frame.
class Finger final {
public:
    /// Comes down on the middle of the object; on a stick, on the middle of its ring. Hidden touch controls
    /// count as reachable for the first finger, which makes them show.
    Finger(TestGame& game, std::string_view path);
    Finger(TestGame& game, Vec2 position);
    Finger(const Finger&) = delete;
    ~Finger();

    /// To that many pixels from where it came down.
    void drag(Vec2 pixels);
    /// Holds the stick that it came down on in that direction; length 1 is a full push.
    void push(Vec2 direction) { drag(direction * stickRadius_); }

private:
    void send(PointerEvent::Kind kind);

    TestGame& game_;
    Vec2 start_{};
    Vec2 position_{};
    float stickRadius_ = 0;
};

} // namespace tf
