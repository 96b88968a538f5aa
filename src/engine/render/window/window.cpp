#include "engine/render/window/window.h"

#include "engine/render/art/surface.h"

#include <SDL.h>
#include <glm/common.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

namespace tf {
namespace {

constexpr glm::ivec2 firstSize{1280, 720};
constexpr glm::ivec2 minSize{480, 270};
constexpr glm::ivec2 offscreenSize{16, 16};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void chooseDriver(Window::Kind kind) {
    if (kind == Window::Kind::offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __LINUX__
    // Left to choose, SDL would end up drawing where nobody can see it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
#endif
}

SDL_Window* createWindow(Window::Kind kind, const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = kind == Window::Kind::offscreen ? offscreenSize : firstSize;
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("Cannot open a window with OpenGL ES 3");
    return window;
}

int screenOf(SDL_Window* window) {
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

SDL_Rect screenBounds(SDL_Window* window) {
    SDL_Rect bounds{0, 0, firstSize.x, firstSize.y};
    SDL_GetDisplayBounds(screenOf(window), &bounds);
    return bounds;
}

} // namespace

Window::Video::Video(Kind kind) {
    chooseDriver(kind);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL turns SIGINT and SIGTERM into a request to quit, which only a window on screen looks at.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title)
    : video_(kind), window_(createWindow(kind, title), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("OpenGL ES 3 is not available");
    if (kind == Kind::onScreen) SDL_SetWindowMinimumSize(window_.get(), minSize.x, minSize.y);
}

glm::ivec2 Window::screenPixels() const {
    const SDL_Rect screen = screenBounds(window_.get());
    return glm::round(glm::vec2(screen.w, screen.h) * density());
}

glm::ivec2 Window::pixels() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::points() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float Window::density() const {
    return static_cast<float>(pixels().x) / static_cast<float>(points().x);
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window_.get(), viewAsSurface(icon).get());
}

void Window::fillScreen() {
    // Full screen is a request to the window manager. Where there is none, the size has to do.
    const SDL_Rect screen = screenBounds(window_.get());
    SDL_SetWindowSize(window_.get(), screen.w, screen.h);
    SDL_SetWindowPosition(window_.get(), screen.x, screen.y);
    fullScreenDue_ = true;
}

void Window::resize(glm::ivec2 pixels) {
    const glm::ivec2 size = glm::round(glm::vec2(glm::min(pixels, screenPixels())) / density());
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(screenOf(window_.get()));
    fullScreenDue_ = false;
    SDL_SetWindowFullscreen(window_.get(), 0);
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    SDL_SetWindowPosition(window_.get(), centred, centred);
}

void Window::setVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::takeKeyboard() {
    if (SDL_GetKeyboardFocus() != window_.get()) SDL_SetWindowInputFocus(window_.get());
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::reveal() {
    if (std::exchange(revealed_, true)) return;
    SDL_ShowWindow(window_.get());
}

/// Only a minimised window counts: without a window manager, going to full screen can leave the window
/// marked hidden although it shows.
bool Window::putAway() const {
    return revealed_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
    // SDL waits up to a tenth of a second for the answer, which had better be spent with a picture on show.
    if (std::exchange(fullScreenDue_, false))
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// The box has a process of its own, since the system's box offers no way to close it after a while.
void showFailure(const std::string& title, const std::string& message, std::chrono::seconds patience) {
    const pid_t box = fork();
    if (box < 0) return;
    if (box == 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
        _exit(EXIT_SUCCESS);
    }
    constexpr auto pollInterval = std::chrono::milliseconds(50);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(box, SIGKILL);
            waitpid(box, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(pollInterval);
    }
}

} // namespace tf
