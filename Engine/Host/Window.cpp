/*
 * Opens the game's SDL window with an OpenGL ES 3.0 context and converts between the window's
 * points, its drawable pixels and the screen inside it. That screen is a letterbox, worked out
 * afresh from the opening shape and the current drawable size at each call, so a resize needs no
 * bookkeeping. Failures to find a display or open the window or context are thrown as DisplayError
 * with SDL's reason where there is one.
 */
#include "Engine/Host/Window.h"

#include "Engine/Graphics/CellLoader.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <csignal>

namespace Engine {

namespace {

constexpr PixelSize PhoneScreen{540, 1170};
constexpr PixelSize SmallestWindow{120, 120};
constexpr int RoomForTitleBar = 72;

class WindowContext final : public GraphicsContext {
public:
    // Takes over the GL context and deletes it at the end, but only borrows the window, which must
    // therefore live longer.
    WindowContext(SDL_Window* window, SDL_GLContext context)
        : _window(window), _context(context, SDL_GL_DeleteContext) {}

    void MakeCurrent() override { SDL_GL_MakeCurrent(_window, _context.get()); }

private:
    SDL_Window* _window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> _context;
};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

[[noreturn]] void FailOnGraphics() {
    throw DisplayError(fmt::format("cannot open a window with OpenGL ES 3.0 ({})", SDL_GetError()));
}

PixelSize FittedToDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return PhoneScreen;
    // On a usable desktop of 1920 x 1080 the height is capped at 1080 - 72 = 1008, which gives a
    // window of 465 x 1008. With 1440 rows the cap is the phone's own 1170, and the size stays 540
    // x 1170.
    return Letterbox::Fit(PhoneScreen, {desktop.w, std::min(PhoneScreen.Height, desktop.h - RoomForTitleBar)}).Size;
}

SDL_Window* Open(const std::string& title, PixelSize size) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
        FailOnGraphics();
    // A window opened smaller than the usual minimum keeps its own size as the limit: 100 x 300
    // gets a minimum of 100 x 120.
    SDL_SetWindowMinimumSize(window, std::min(size.Width, SmallestWindow.Width),
                             std::min(size.Height, SmallestWindow.Height));
    return window;
}

}

// The tighter of the two directions sets the scale, and the rest is split into equal margins. A
// shape of 540 x 1170 in a window of 1000 x 1170 has scale 1, Left 230 and Bottom 0. The size
// never drops below 1 x 1, even for a window of no size. The shape's sides must not be zero, since
// they are divisors.
Letterbox Letterbox::Fit(PixelSize shape, PixelSize window) {
    const double scale =
        std::min(static_cast<double>(window.Width) / shape.Width, static_cast<double>(window.Height) / shape.Height);
    const PixelSize size{std::max(1, RoundToInt(shape.Width * scale)), std::max(1, RoundToInt(shape.Height * scale))};
    return {(window.Width - size.Width) / 2, (window.Height - size.Height) / 2, size};
}

Window::Video::Video() {
    // Left to itself, SDL would fall back on a driver that shows nothing. The player's own choice still holds.
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
            throw DisplayError("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        // X11 is tried first even where Wayland is present. The override priority is needed
        // because an environment variable that is set but empty would still win over an ordinary
        // hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL turns SIGINT and SIGTERM into quitting, unless it finds them ignored, as a script's background job does.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw DisplayError(fmt::format("no display to open a window on ({})", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_Quit();
}

// Relies on the order of the members: `_video` starts SDL before the desktop is measured and the
// window opened, and on the way out the window is destroyed before SDL shuts down.
Window::Window(const std::string& title, std::optional<PixelSize> size)
    : _shape(size ? *size : FittedToDesktop()), _window(Open(title, _shape), SDL_DestroyWindow) {}

std::unique_ptr<GraphicsContext> Window::CreateContext() {
    SDL_GLContext context = SDL_GL_CreateContext(_window.get());
    if (context == nullptr)
        FailOnGraphics();
    // Applies to the current context, which is the one just created. A refusal is not an error
    // here; SwapRate asks SDL for the interval actually in force.
    SDL_GL_SetSwapInterval(1);
    return std::make_unique<WindowContext>(_window.get(), context);
}

void Window::SetIcon(const Sprite& icon) {
    constexpr auto Detail = AtlasCell::Detail::Half;
    const PixelSize size = AtlasCell::Reduced(icon.Resolution(), Detail);
    CellLoader loader;
    loader.Load(icon, Detail);
    Image image = AtlasCell::Picture(loader.Read(AtlasCell::LevelSize(size, 0).Area()), size);
    const std::span pixels = image.Pixels();
    const auto width = static_cast<std::size_t>(image.Width());
    // Swaps rows from the outside in until the two indices meet. With three rows, the first and
    // last change places and the middle one stays.
    for (std::size_t low = 0, high = pixels.size() - width; low < high; low += width, high -= width)
        std::swap_ranges(&pixels[low], &pixels[low] + width, &pixels[high]); // SDL's rows run downward

    // The surface borrows the image's pixels instead of copying them, so `image` must stay alive
    // and unchanged until the surface is freed. SDL keeps its own copy of the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.Width(), image.Height(), 32,
                                                              image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

Letterbox Window::Screen() const {
    return Letterbox::Fit(_shape, Pixels());
}

Vec2 Window::ToScreen(int x, int y) const {
    PixelSize points; // fewer than the pixels, on a dense display
    SDL_GetWindowSize(_window.get(), &points.Width, &points.Height);
    const PixelSize pixels = Pixels();
    const Letterbox screen = Screen();
    // Takes the centre of the point and turns y upward, then scales by the share of the window. In
    // a window of 500 x 1000 points and 1000 x 2000 pixels with no margins, the point (0, 999)
    // lands on pixel position (1, 1). Points in the left or bottom margin come out negative.
    const Vec2 share = Vec2(x + 0.5, points.Height - y - 0.5) / Vec2(points.Width, points.Height);
    return share * Vec2(pixels.Width, pixels.Height) - Vec2(screen.Left, screen.Bottom);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

int Window::SwapRate() const {
    SDL_DisplayMode mode{};
    // Adaptive sync is reported as -1 and counts as waiting too.
    const bool waits = SDL_GL_GetSwapInterval() != 0;
    return waits && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate
                                                                                                    : 0;
}

PixelSize Window::Pixels() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.Width, &pixels.Height);
    return pixels;
}

}
