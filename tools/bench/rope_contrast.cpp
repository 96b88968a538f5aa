#include "bench/rope_contrast.h"

#include "engine/core/log.h"
#include "engine/render/art/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "fighter/render_grapple.h"
#include "support/test_match.h"
#include "world/biome.h"
#include "world/chunk.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tf::bench {
namespace {

constexpr Vec2 screen{1280, 720};
/// Up and to the side, where the sky is.
constexpr Vec3 throwAt{20, 30, 0};
/// Long enough for the rope to cross a good part of the sky, short of its full reach.
constexpr float flight = 0.3f;
constexpr int samples = 24;
/// Near the hand the rope passes behind the fighter's name tag, and at the far end lies the claw: neither
/// is the backdrop.
constexpr float firstShare = 0.45f;
constexpr float lastShare = 0.9f;
constexpr int seedsPerBiome = 40;

double luminance(const Pixel& pixel) {
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(pixel.r) + 0.7152 * channel(pixel.g) + 0.0722 * channel(pixel.b);
}

double contrast(const Pixel& a, const Pixel& b) {
    const double first = luminance(a), second = luminance(b);
    const auto [dark, light] = std::minmax(first, second);
    return (light + 0.05) / (dark + 0.05);
}

Pixel pixelAt(const Bitmap& frame, Vec2 point) {
    const int x = std::clamp(static_cast<int>(point.x), 0, frame.width() - 1);
    const int y = std::clamp(frame.height() - 1 - static_cast<int>(point.y), 0, frame.height() - 1);
    return frame.at(x, y);
}

/// A match whose arena wears the biome, or nothing if none of the seeds tried gives it.
std::unique_ptr<TestMatch> matchIn(int biome) {
    for (int seed = 0; seed < seedsPerBiome; ++seed) {
        auto match = std::make_unique<TestMatch>(
            MatchPlan{.arena = flatArena({}), .bots = 1, .health = 10000, .prepare = [seed](TestGame& game) {
                          game.game().random() = Random(seed);
                      }});
        const Ref<BiomeHolder> chunk = match->host().scene().first<BiomeHolder>();
        if (chunk && chunk->biome && chunk->biome->BiomeIndex == biome) return match;
    }
    return {};
}

/// Throws the hook into the sky and compares the frame with the rope to the same frame without it.
double weakestAlongRope(TestMatch& match) {
    TestGame& game = match.host();
    game.game().display().setFullScreen(false);
    game.game().display().fitWindow(screen);
    match.run(2);
    constexpr float aimTime = 0.1f;
    pointAt(game, localFighter(game).position() + throwAt);
    match.run(aimTime);
    game.setButton(MouseButton::right, true);
    match.run(flight);

    const Ref<renderGrapple> rope = game.scene().first<renderGrapple>();
    if (!rope || !rope->LHT) {
        fmt::print(stderr, "no rope {}\n", static_cast<bool>(rope));
        return 0;
    }
    LineRenderer& line = *rope->lineRenderer;
    const View view = Camera::main(game.scene())->view();
    // The HUD lies over everything, the rope included; what matters is the rope against the world.
    OffscreenRenderer& renderer = game.renderer();
    const auto hud = std::exchange(game.game().display().overlay, {});
    const Bitmap drawn = renderer.capture();
    const Vec2 from = view.toScreen(line.points.front()), to = view.toScreen(line.points.back());
    const std::vector<Vec3> points = std::exchange(line.points, {});
    const Bitmap behind = renderer.capture();
    line.points = points;
    game.game().display().overlay = hud;

    const Vec2 across = Vec2{-(to - from).y, (to - from).x} / glm::length(to - from);
    const float outlineMiddle = (line.width / 2 + line.outline / 2) * view.pixelsPerUnit;
    double weakest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < samples; ++i) {
        const float t = lerp(firstShare, lastShare, static_cast<float>(i) / (samples - 1));
        const Vec2 core = lerp(from, to, t), edge = core + across * outlineMiddle;
        weakest = std::min(weakest, std::max(contrast(pixelAt(drawn, core), pixelAt(behind, core)),
                                             contrast(pixelAt(drawn, edge), pixelAt(behind, edge))));
    }
    game.setButton(MouseButton::right, false);
    return weakest;
}

} // namespace

double ropeContrastMin() {
    double weakest = std::numeric_limits<double>::infinity();
    const int biomes = static_cast<int>(TestGame().shared<BiomeCatalogue>().biomes.size());
    for (int biome = 0; biome < biomes; ++biome) {
        const auto match = matchIn(biome);
        if (!match) {
            fmt::print(stderr, "no seed gave biome {}\n", biome);
            return 0;
        }
        const double inBiome = weakestAlongRope(*match);
        fmt::print(stderr, "biome {}: rope contrast at least {:.2f}\n", biome, inBiome);
        weakest = std::min(weakest, inBiome);
    }
    return weakest;
}

} // namespace tf::bench
