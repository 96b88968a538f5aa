#include "bench/brawl.h"
#include "bench/scenarios.h"
#include "engine/physics/physics.h"
#include "engine/render/offscreen_renderer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tf::bench {
namespace {

constexpr int framesMeasured = 20 * 60;

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor time of every thread of the process: the drawing's worker threads count too.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Cost {
    double simulation;
    double library;
};

Cost costOf(int fighters) {
    Brawl brawl(fighters - 1);
    const Physics& physics = brawl.game().game().physics();
    const Cost before{realSeconds(), physics.librarySeconds()};
    for (int frame = 0; frame < framesMeasured; ++frame) brawl.step();
    return {realSeconds() - before.simulation, physics.librarySeconds() - before.library};
}

/// A frame here is the simulation, the drawing, and reading the picture back in place of showing it.
void measureDrawing() {
    Brawl brawl;
    OffscreenRenderer& renderer = brawl.game().renderer();
    renderer.capture();
    std::vector<double> frames;
    int drawCalls = 0;
    for (int frame = 0; frame < framesMeasured; ++frame) {
        const double start = realSeconds();
        brawl.step();
        renderer.capture();
        frames.push_back((realSeconds() - start) * 1000.0);
        drawCalls = std::max(drawCalls, renderer.drawCalls());
    }
    std::ranges::sort(frames);
    report("draw_calls", drawCalls);
    report("frame_ms_p99", frames[frames.size() * 99 / 100]);
}

/// The menu as it stands after starting, drawn frame after frame for a while of real time.
void measureMenu() {
    constexpr double measuredSeconds = 20.0;
    TestGame menu;
    menu.run(1.0f);
    OffscreenRenderer& renderer = menu.renderer();
    renderer.capture();
    const double start = realSeconds();
    const double startProcessor = processorSeconds();
    int frames = 0;
    for (; realSeconds() - start < measuredSeconds; ++frames) {
        menu.step();
        renderer.capture();
    }
    report("menu_cpu_per_frame_ms", (processorSeconds() - startProcessor) * 1000.0 / frames);
}

} // namespace

void load() {
    const Cost crowd = costOf(24);
    const Cost twiceTheCrowd = costOf(48);
    report("sim_over_physics", crowd.simulation / crowd.library);
    report("growth_48_over_24", twiceTheCrowd.simulation / crowd.simulation);
    report("realtime_factor", framesMeasured * TestGame::frameLength / crowd.simulation);
    measureDrawing();
    measureMenu();
    traffic();
}

} // namespace tf::bench
