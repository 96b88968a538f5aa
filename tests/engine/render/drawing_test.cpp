/*
 * Draws small scenes offscreen and compares single pixels, draw calls and memory with what the
 * scene must give. The fixture writes SVG pictures to a temporary folder that serves as the game's
 * assets. A test places objects, calls draw to capture a frame, and then asks for colours at world
 * positions, which go through the camera to a pixel of that frame. The frame is a copy, so a
 * change to the scene shows in the checks after the next draw.
 */
#include "content/ui/widgets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/gl/texture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/sanitizer.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <fstream>

namespace tf {
namespace {

constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};

MATCHER_P(Shows, color, "") {
    // Blending and rounding may be off by 4 of 255, so half a channel passes from 124 to 131.
    // Alpha is not compared.
    const auto near = [](int byte, float channel) { return std::abs(byte - channel * 255) <= 4; };
    *result_listener << "is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b);
}

/// A black world seen at ten pixels to the unit, with a few plain pictures.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // The origin of the view box is the pivot, and 20 picture units make one world unit. The
        // square is thus 4 units wide and reaches 2 to each side.
        addPicture("square", "-40 -40 80 80", "<rect x='-40' y='-40' width='80' height='80' fill='#fff'/>");
        // Above and to the right of its pivot: a white half and a green one.
        addPicture("flag", "0 -80 160 80",
                   "<rect y='-80' width='160' height='80' fill='#fff'/>"
                   "<rect x='80' y='-80' width='80' height='80' fill='#0f0'/>");
        // The hill is 200 units wide. Its peak is at y 15, its slopes come down to 0 at x -100 and
        // 100, and its foot is at -35.
        addPicture("hill", "-2000 -700 4000 1400",
                   "<path d='M-2000 700 V0 L0 -300 L2000 0 V700 Z' fill='#00f'/>");
        // This is half the height seen: 720 pixels over 72 units give ten pixels to the unit.
        camera.orthographicSize = 36;
    }

    void addPicture(const std::string& name, const std::string& viewBox, const std::string& shapes) {
        create_directories(folder.path() / "art");
        std::ofstream(folder.path() / "art" / (name + ".svg"))
            << "<svg viewBox='" << viewBox << "'>" << shapes << "</svg>";
    }

    SpriteRenderer& place(std::string_view picture, Vec3 position, Color color = colors::white) {
        return test.scene().create(picture, position).add<SpriteRenderer>(Sprite(picture), color);
    }

    void draw() { frame = test.renderer().capture(); }
    // Screen positions count up from the bottom and the rows of the bitmap down from the top, so y
    // is turned over. The result belongs to the last draw.
    Pixel atPixel(Vec2 pixel) const { return frame.at(int(pixel.x), frame.height() - 1 - int(pixel.y)); }
    Pixel at(float x, float y) const { return atPixel(camera.worldToScreen({x, y, 0})); }

    // The folder must be declared before the game, which takes its path when it is made, and the
    // game before the two references into it. Members are made in this order and destroyed in the
    // reverse one.
    TempFolder folder;
    TestGame test{TestGame::Content::none, {.assetFolder = folder.path()}};
    Display& display = test.game().display();
    Camera& camera = test.scene().create("Camera").add<Camera>();
    Bitmap frame;
};

TEST_F(Drawing, NearerThingsCoverFartherOnesWhateverTheirKindOrAge) {
    place("square", {0, 0, -1}, colors::red);
    // A smaller z is nearer. The high order must not lift this square over the line in front of
    // it, since order decides between things at the same depth.
    place("square", {2, 0, 1}, green).order = 9;
    auto& line = test.scene().create("Rope").add<LineRenderer>();
    line.points = {{-9, 0, 0}, {9, 0, 0}};
    line.color = blue;
    place("square", {20, 0, 0}, colors::red).order = 1;
    // A millionth of a unit nearer counts as the same depth, so the red square wins by its order
    // although it was placed first.
    place("square", {20, 0, -1e-6f}, green);
    draw();
    EXPECT_THAT(at(1, 0), Shows(colors::red));
    EXPECT_THAT(at(3, 0), Shows(blue));
    EXPECT_THAT(at(3, 1), Shows(green));
    EXPECT_THAT(at(20, 0), Shows(colors::red));
    // Sprites of different depth and a line still have to go out together, in one call.
    EXPECT_EQ(test.renderer().drawCalls(), 1);
}

TEST_F(Drawing, ASpriteHangsOnItsPivotAndTakesItsTint) {
    SpriteRenderer& flag = place("flag", {}, colors::red);
    draw();
    EXPECT_THAT(at(2, 2), Shows(colors::red));
    // The tint multiplies, and red times the green half of the flag gives black.
    EXPECT_THAT(at(6, 2), Shows(colors::black));
    EXPECT_THAT(at(2, -1), Shows(colors::black));

    // With accents kept, the tint colours the white half and leaves the green one. The quarter
    // turn takes the point (6, 2) to (-2, 6).
    flag.material.keepAccents = true;
    flag.object().setAngle(90);
    draw();
    EXPECT_THAT(at(-2, 2), Shows(colors::red));
    EXPECT_THAT(at(-2, 6), Shows(green));

    // The new pose replaces the old one whole, so the turn is gone and the flag is just mirrored:
    // (6, 2) now lies at (-6, 2).
    flag.object().setLocalPose({.scale = {-1, 1, 1}});
    flag.color.a = 0.5f;
    draw();
    EXPECT_THAT(at(-2, 2), Shows(colors::red * 0.5f));
    EXPECT_THAT(at(-6, 2), Shows(green * 0.5f));
}

TEST_F(Drawing, MaterialsSwitchTintAndAddLight) {
    place("square", {0, 0, 1}, blue);
    Material& flash = place("square", {}).material;
    flash.additive = true;
    flash.setColor("_Color", colors::red);
    // At 0 the additive square adds nothing and the blue behind it stays as it is. At 1 its red is
    // added, and both channels are full.
    flash.setFloat("Vector1_B173D9FB", 0);
    draw();
    EXPECT_THAT(at(0, 0), Shows(blue));
    flash.setFloat("Vector1_B173D9FB", 1);
    draw();
    EXPECT_THAT(at(0, 0), Shows(colors::red + blue));
}

TEST_F(Drawing, ASilhouetteCoversItsShapesOrOutlinesThemAndALineCanHaveAnOutline) {
    SpriteRenderer& square = place("square", {}, blue);
    const auto silhouette = [&](std::string_view name, Color color, int order) -> SilhouetteRenderer& {
        auto& shape = test.scene().create(name).add<SilhouetteRenderer>();
        // The silhouette refers to the renderer and not to its picture, so it follows when the
        // sprite is exchanged further down.
        shape.shapes = {square};
        shape.color = color;
        shape.order = order;
        return shape;
    };
    // The square reaches 2 from its centre and the spread adds 1, so 2.6 is red and 3.5 is black.
    // Order -1 puts the outline behind the square, while the flash with order 1 covers it.
    silhouette("Outline", colors::red, -1).spread = 1;
    SilhouetteRenderer& flash = silhouette("Flash", green, 1);
    auto& line = test.scene().create("Rope").add<LineRenderer>();
    line.points = {{-9, 10, 0}, {9, 10, 0}};
    // Half the width takes the line to y 10.5, and the outline adds 0.5 on each side, up to 11.
    line.width = 1;
    line.outline = 0.5f;
    line.outlineColor = colors::red;
    line.color = blue;
    draw();
    EXPECT_THAT(at(0, 0), Shows(green));
    EXPECT_THAT(at(2.6f, 0), Shows(colors::red));
    EXPECT_THAT(at(0, -2.6f), Shows(colors::red));
    EXPECT_THAT(at(3.5f, 0), Shows(colors::black));
    EXPECT_THAT(at(0, 10), Shows(blue));
    EXPECT_THAT(at(0, 10.8f), Shows(colors::red));
    EXPECT_THAT(at(0, 11.6f), Shows(colors::black));

    flash.setEnabled(false);
    // The flag begins at x 0, so its outline now ends at -1. The old one would have reached to -3.
    square.sprite = Sprite("flag");
    draw();
    EXPECT_THAT(at(1, 2), Shows(blue)) << "the outline follows the picture";
    EXPECT_THAT(at(-0.5f, 2), Shows(colors::red));
    EXPECT_THAT(at(-1.5f, 2), Shows(colors::black));
}

TEST_F(Drawing, ABodyAndWhatItCarriesShowBetweenTwoSteps) {
    GameObject& body = test.scene().create("Body");
    body.addChild("Hat", {0, 10, 0}).add<SpriteRenderer>(Sprite("square"));
    body.placeSimulated({20, 0, 0}, noRotation, {20, 0, 0}, noRotation);
    // A quarter of a step into the move from 0 to 20 the body is shown at 5, and the hat on it
    // must be there as well, not at the end of the move.
    test.game().frame(Clock::stepLength / 4);
    draw();
    EXPECT_THAT(at(5, 10), Shows(colors::white));
    EXPECT_THAT(at(20, 10), Shows(colors::black));
}

TEST_F(Drawing, TilesAndTheStripsOfALargePictureLeaveNoSeams) {
    place("hill", {0, 0, 1});
    // Three squares of 4 units meet edge to edge and cover x -6 to 6.
    for (const float x : {-4, 0, 4}) place("square", {x, 25, 0});
    // The odd offset and size put the edges between pixels, where a seam would show. One unit is
    // now about 9.65 pixels.
    camera.object().setPosition({0.437f, 0.213f, 0});
    camera.orthographicSize = 37.3f;
    draw();
    // Steps of 0.05 units are about half a pixel, so no column of pixels is skipped.
    for (float x = -5.8f; x < 5.8f; x += 0.05f) ASSERT_THAT(at(x, 25), Shows(colors::white)) << x;
    for (float y = -34; y < 4; y += 0.05f)
        for (const float x : {-60.0f, 0.0f, 33.3f}) ASSERT_THAT(at(x, y), Shows(blue)) << x << ' ' << y;
    // The peak is at 15, so 14 is inside the hill at its middle. At x -60 the slope has come down
    // to 6.
    EXPECT_THAT(at(0, 14), Shows(blue));
    EXPECT_THAT(at(-60, 14), Shows(colors::black));
}

TEST_F(Drawing, WhatAnOpaqueQuadHidesWhollyIsNotDrawn) {
    place("hill", {0, 0, 1});
    SpriteRenderer& cover = place("square", {}, green);
    // The square is 4 units wide at scale 1, hence the division.
    const auto coverSpan = [&](float span) { cover.object().setLocalScale({span / 4, span / 4, 1}); };
    // The frame shows 128 by 72 units, so a cover of 200 hides all of the hill. One of 40 ends at
    // 20 from the centre, and the hill shows below it.
    coverSpan(200);
    draw();
    EXPECT_THAT(at(0, -20), Shows(green));
    EXPECT_EQ(test.renderer().drawCalls(), 1) << "the hill was drawn under the cover";

    coverSpan(40);
    draw();
    EXPECT_THAT(at(0, -19), Shows(green));
    EXPECT_THAT(at(0, -21), Shows(blue));
    EXPECT_GT(test.renderer().drawCalls(), 1);
}

// Software GL fills only once it is flushed; flushing early pays when much is still to be handed over.
TEST_F(Drawing, TheFillStartsOnceHalfOfItIsHandedOverWhenMuchIsLeft) {
    // Two textures, so that the backdrop and the specks cannot be joined into one draw.
    const Texture backdrop(1, 1);
    const Texture specks(1, 1);
    const auto quad = [](DrawList& list, const Rect& area, const Texture& texture) {
        const auto corner = [](Vec2 at) { return Vertex{at, {}, {255, 255, 255, 255}}; };
        const Vertex a = corner(area.min), b = corner({area.max.x, area.min.y}), c = corner(area.max),
                     d = corner({area.min.x, area.max.y});
        list.add({a, b, c}, texture);
        list.add({a, c, d}, texture);
    };
    struct Case {
        bool backdropFirst;
        int specks;
        std::size_t fillFrom;
    };
    // The backdrop fills 1280 * 720 = 921600 pixels and a speck 4, so the backdrop alone is far
    // more than half. An early start is expected after it, at 1, when 1000 specks follow. With
    // just 100 to come, or with the backdrop last, the answer is 0.
    for (const auto& [backdropFirst, speckCount, fillFrom] :
         {Case{true, 1000, 1}, Case{true, 100, 0}, Case{false, 1000, 0}}) {
        DrawList list;
        list.begin({1280, 720}, colors::black);
        if (backdropFirst) quad(list, {{0, 0}, {1280, 720}}, backdrop);
        for (int speck = 0; speck < speckCount; ++speck)
            quad(list, {{speck % 1000 + 0.5f, 10}, {speck % 1000 + 2.5f, 12}}, specks);
        if (!backdropFirst) quad(list, {{0, 0}, {1280, 720}}, backdrop);
        list.finish();
        EXPECT_EQ(list.fillFrom(), fillFrom) << backdropFirst << ' ' << speckCount;
    }
}

TEST_F(Drawing, EdgesStaySharpAtEveryResolution) {
    place("flag", {});
    // The screen is made large first, because a resolution is held to the size of the screen.
    display.setScreenSize({3840, 2160});
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{3840, 2160}}) {
        display.setResolution(size, true);
        draw();
        // The flag turns from white to green at x 4. Two pixels before and one pixel after that
        // edge must be pure at both sizes, so a small picture stretched to the large frame would
        // fail.
        const Vec2 edge = camera.worldToScreen({4, 2, 0});
        EXPECT_EQ(frame.width(), size.x);
        EXPECT_THAT(atPixel(edge - Vec2(2, 0)), Shows(colors::white));
        EXPECT_THAT(atPixel(edge + Vec2(1, 0)), Shows(green));
    }
}

TEST_F(Drawing, AMeshShowsItsPictureAndAntiAliasingSmoothsItsEdge) {
    auto& wedge = test.scene().create("Wedge").add<MeshRenderer>();
    wedge.sprite = Sprite("flag");
    wedge.setMesh({.vertices = {{0, 0, 0}, {20, 0, 0}, {0, 13, 0}},
                   .triangles = {0, 1, 2},
                   .uv = {{0, 0}, {1, 0}, {0, 1}}});
    const auto greyPixels = [&] {
        draw();
        // White and green both have full green and the background has none. Values in between come
        // from smoothed edges alone.
        return std::ranges::count_if(frame.pixels(),
                                     [](Pixel pixel) { return pixel.g > 30 && pixel.g < 225; });
    };
    EXPECT_EQ(greyPixels(), 0);
    // The picture runs along x over 20 units: x 2 is a tenth of the way and white, x 14 is seven
    // tenths and green.
    EXPECT_THAT(at(2, 2), Shows(colors::white));
    EXPECT_THAT(at(14, 2), Shows(green));
    display.antiAliasing = 4;
    EXPECT_GT(greyPixels(), 50);
    // The triangle names vertices that the mesh does not have. This is refused when the mesh is
    // set, not when it is drawn.
    EXPECT_THROW(wedge.setMesh({.triangles = {0, 1, 2}}), MissingReference);
}

// Opaque ground skips the blend; whatever lets the backdrop through must keep it.
TEST_F(Drawing, AMeshShowsWhatLiesBehindItOnlyWhereItsPictureOrTintLetsItThrough) {
    addPicture("ring", "-40 -40 80 80",
               "<path d='M-40 -40 H40 V40 H-40 Z M-20 -20 V20 H20 V-20 Z' fill='#fff' fill-rule='evenodd'/>");
    place("hill", {0, 0, 1});
    const auto cover = [&](std::string_view name, float left, Color tint) {
        auto& mesh = test.scene().create(name).add<MeshRenderer>();
        mesh.sprite = Sprite(name);
        mesh.color = tint;
        // The picture is stretched over 30 units. The ring's hole is the middle half, from -7.5 to
        // 7.5 for the one that starts at -15, so x -13 is on the ring and x 0 looks through it.
        mesh.setMesh({.vertices = {{left, -20, 0}, {left + 30, -20, 0}, {left + 30, 10, 0}, {left, 10, 0}},
                      .triangles = {0, 1, 2, 0, 2, 3},
                      .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    };
    cover("square", -60, colors::white);
    cover("ring", -15, colors::white);
    cover("square", 30, colors::white.withAlpha(0.5f));
    draw();
    EXPECT_THAT(at(-45, -5), Shows(colors::white));
    EXPECT_THAT(at(-13, -5), Shows(colors::white));
    EXPECT_THAT(at(0, -5), Shows(blue));
    // Half of white over blue leaves half red, half green and full blue.
    EXPECT_THAT(at(45, -5), Shows(Color{0.5f, 0.5f, 1, 1}));
}

// What opaque ground hides along the frame's edges is not filled under it; all the rest must still show.
TEST_F(Drawing, GroundLeavesWhatItDoesNotHideFromSideToSide) {
    place("hill", {0, 0, 1});
    place("square", {0, 31, 1});
    auto& ground = test.scene().create("Ground").add<MeshRenderer>();
    ground.sprite = Sprite("square");
    ground.color = green;
    // Columns of ground with upright sides, each two triangles that share a diagonal, reaching below the
    // frame.
    const auto layColumns = [&](const std::vector<std::array<float, 3>>& columns) {
        Mesh mesh;
        for (const auto& [left, right, top] : columns) {
            // The corners of a column are numbered from the first vertex it adds, so the second
            // column uses 4, 5, 6 and 4, 6, 7.
            const int first = static_cast<int>(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(),
                                 {{left, top, 0}, {right, top - 1, 0}, {right, -50, 0}, {left, -50, 0}});
            mesh.uv.insert(mesh.uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
            for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
        }
        ground.setMesh(std::move(mesh));
    };

    // The columns meet at x 0.37, between two pixels, and the tops differ by more than the slope.
    // At x 60 the right one has fallen to about -23.9, so -23.5 still shows the hill and -24.5 the
    // ground.
    layColumns({{-70, 0.37f, -20}, {0.37f, 70, -23}});
    draw();
    EXPECT_THAT(at(0, 31), Shows(colors::white)) << "the top was cut off for the ground's rows";
    EXPECT_THAT(at(60, -23.5f), Shows(blue));
    EXPECT_THAT(at(60, -24.5f), Shows(green));
    EXPECT_THAT(at(0.37f, -30), Shows(green));

    // Now there is a gap from 0 to 2. The rows below -24 are covered on both sides of it, yet the
    // hill must still be filled there.
    layColumns({{-70, 0, -20}, {2, 70, -23}});
    draw();
    for (const float y : {-25.0f, -33.5f})
        EXPECT_THAT(at(1, y), Shows(blue)) << "a gap between columns " << y;
}

TEST_F(Drawing, ParticlesFlyWhereTheirObjectPointsAndDieOut) {
    GameObject& emitter = test.scene().create("Sparks");
    // Particles fly along the way the object faces, here to the left. At a speed of 40 they are at
    // x -20 after half a second.
    emitter.setRotation(lookAlong(axis::left));
    auto& sparks = emitter.add<ParticleSystem>();
    sparks.sprite = Sprite("square");
    sparks.startColor = colors::red;
    sparks.burst = 3;
    sparks.spread = 0;
    sparks.speed = {40, 40};
    sparks.lifetime = {1, 1};
    test.run(0.5f);
    draw();
    EXPECT_THAT(at(-20, 0), Shows(colors::red));
    // 1.1 seconds have now passed, which is more than their lifetime of 1.
    test.run(0.6f);
    EXPECT_EQ(sparks.particleCount(), 0u);
}

TEST_F(Drawing, TheClipCutsUprightAndTurnedThingsInOneDrawCall) {
    display.overlay = [](Painter& painter) {
        // The first clip cuts the bar to 100 by 20 pixels and the flag to 100 by 40, with its
        // colours still meeting at x 150 and not squeezed into the clip.
        painter.setClip({{100, 100}, {200, 200}});
        painter.rectangle({{0, 0}, {1280, 120}}, blue);
        painter.sprite(Sprite("flag"), Rect{{50, 130}, {250, 170}});
        painter.setClip({{400, 100}, {500, 200}});
        // The square is 200 wide and turned on its corner, and still covers the whole clip of 100
        // by 100. The text lies inside the same clip, so it adds no lit pixels to the count.
        painter.sprite(Sprite("square"), Rect{{350, 50}, {550, 250}}, {.color = colors::red}, 45);
        painter.text("Far too long a line of text", {410, 140}, {.outline = 2});
    };
    draw();
    EXPECT_THAT(atPixel({150, 110}), Shows(blue));
    EXPECT_THAT(atPixel({145, 150}), Shows(colors::white));
    EXPECT_THAT(atPixel({155, 150}), Shows(green));
    EXPECT_EQ(
        std::ranges::count_if(frame.pixels(), [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; }),
        100 * 20 + 100 * 40 + 100 * 100);
    // Two clips, shapes and text share one call, so a change of clip must not split the drawing.
    EXPECT_EQ(test.renderer().drawCalls(), 1);
}

TEST_F(Drawing, AMeshThatReachesBeyondTheFrameKeepsTheBlendOfItsColours) {
    auto& band = test.scene().create("Band").add<MeshRenderer>();
    band.sprite = Sprite("square");
    // The band reaches from -100 to 100 while the frame ends at 64 on each side. The colours must
    // still run over the full length: at -50 a quarter of the way is done, which gives 0.75 red.
    // Colours moved to the frame's edge would give about 0.89.
    band.setMesh({.vertices = {{-100, -10, 0}, {100, -10, 0}, {100, 10, 0}, {-100, 10, 0}},
                  .triangles = {0, 1, 2, 0, 2, 3},
                  .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                  .colors = {colors::red, green, green, colors::red}});
    draw();
    EXPECT_THAT(at(0, 0), Shows(Color{0.5f, 0.5f, 0, 1}));
    EXPECT_THAT(at(-50, 5), Shows(Color{0.75f, 0.25f, 0, 1}));
    EXPECT_THAT(at(50, -5), Shows(Color{0.25f, 0.75f, 0, 1}));
}

TEST_F(Drawing, TextInTheWorldIsCentredOnItsObject) {
    auto& label = test.scene().create("Name", {10, 5, 0}).add<WorldText>();
    label.text = "H I H";
    label.size = 8;
    draw();
    EXPECT_THAT(at(10, 5 + 2), Shows(colors::white));
    EXPECT_THAT(at(10, 5 - 2), Shows(colors::white));
    EXPECT_THAT(at(10, 5 + 5), Shows(colors::black));
}

TEST_F(Drawing, APictureThatIsMissingOrBrokenIsNamed) {
    // A view box without height gives the picture no usable size, though the file is there. The
    // message must name the file in this case too.
    addPicture("flat", "0 0 10 0", "");
    for (const std::string name : {"absent", "flat"})
        EXPECT_THAT([&] { test.game().art().size(Sprite(name)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name + ".svg")));
}

/// Drawing frees large pictures and pages as levels come and go; their memory must go back to the system, not
/// stay in the process. Once a large block has been freed, the next smaller one must still be kept apart.
TEST_F(Drawing, ALargeBlockThatIsFreedGoesBackToTheSystem) {
    if (sanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own memory";
    place("square", {0, 0, 0});
    draw();
    // These are the bytes that malloc took from the system as separate mappings, which go back as
    // soon as they are freed.
    const auto keptApart = [] { return mallinfo2().hblkhd; };
    // As an atlas page that the renderer throws away when it starts its caches over.
    Bitmap(2048, 2048, Pixel{.r = 1}).pixels().clear();
    // In glibc, freeing a mapped block normally raises the size from which blocks are mapped.
    // After the page of 2048 by 2048, a picture of 1024 by 1024 would then come from the heap and
    // not show in this count.
    const std::size_t before = keptApart();
    Bitmap picture(1024, 1024, Pixel{.g = 1});
    EXPECT_GE(keptApart(), before + picture.pixels().size() * sizeof(Pixel));
    EXPECT_EQ(picture.at(1023, 1023).g, 1);
}

/// The frame in which a flash first shows does not have to rasterise it as well, in the world or over it.
TEST_F(Drawing, AClearPictureGetsReadyWithoutShowing) {
    if (sanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own memory";
    addPicture("veil", "0 0 400 400", "<rect width='400' height='400' fill='#00f'/>");
    place("square", {0, 0, 0});
    draw();
    // Rasterised pictures and pages are large enough to be mapped, so this count shows whether
    // drawing made new ones.
    const std::size_t before = mallinfo2().hblkhd;
    SpriteRenderer& inWorld = place("hill", {0, 0, 1}, colors::white.withAlpha(0));
    GameObject& canvas = test.scene().create("Canvas");
    canvas.add<Canvas>();
    // The namespace has to be named, because the fixture's own addPicture hides this one.
    Image& overWorld = tf::addPicture(canvas, "Flash", whole, Sprite("veil"), colors::white.withAlpha(0));
    overWorld.keepAspect = false;
    test.step();
    draw();
    EXPECT_THAT(at(0, -10), Shows(colors::black)) << "a clear picture showed";
    const std::size_t ready = mallinfo2().hblkhd;
    EXPECT_GT(ready, before) << "nothing was rasterised";

    // One picture at a time is shown and then cleared again, so that blue at this point proves the
    // one in turn. The small square does not reach down to y -10.
    for (Color* shown : {&inWorld.color, &overWorld.color}) {
        *shown = colors::white;
        draw();
        EXPECT_THAT(at(0, -10), Shows(blue));
        EXPECT_EQ(mallinfo2().hblkhd, ready) << "the picture waited until it showed to be rasterised";
        *shown = colors::white.withAlpha(0);
    }
}

/// What a scene rasterised goes with it, so that the pages of a crowded level do not stay with the menu.
TEST_F(Drawing, ANewSceneStartsTheCachesOverAndGivesBackThePagesOfTheLast) {
    if (sanitized) GTEST_SKIP() << "the sanitizer's allocator keeps its own memory";
    constexpr int pictures = 40;
    constexpr std::size_t pageBytes = std::size_t{2048} * 2048 * sizeof(Pixel);
    // Each picture is 50 units wide, or 500 pixels. Forty of them need 10 million pixels, while a
    // page holds about 4.2 million, so the old scene fills several pages. The colours differ so
    // that no two pictures are the same.
    for (int i = 0; i < pictures; ++i) {
        const std::string name = "tile" + std::to_string(i);
        addPicture(name, "-500 -500 1000 1000",
                   fmt::format("<rect x='-500' y='-500' width='1000' height='1000' fill='#{:03x}'/>", i + 1));
        place(name, {0, 0, static_cast<float>(i)});
    }
    draw();
    const std::size_t crowded = mallinfo2().hblkhd;
    test.scene().define("Next", [](Scene& scene) {
        scene.create("Camera").add<Camera>().orthographicSize = 36;
        scene.create("square").add<SpriteRenderer>(Sprite("square"), colors::white);
    });
    // The step carries out the load. From then on at() must not be used, as it goes through the
    // camera of the old scene.
    test.scene().load("Next");
    test.step();
    draw();
    // At least one whole page must be gone, even with what the new scene has rasterised for
    // itself.
    EXPECT_LE(mallinfo2().hblkhd + pageBytes, crowded);
    // The fixture's camera went with the old scene; the new one looks at the square.
    EXPECT_THAT(atPixel(Vec2(frame.width(), frame.height()) / 2.0f), Shows(colors::white));
}

} // namespace
} // namespace tf
