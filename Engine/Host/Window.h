#pragma once

#include "Engine/Base/Maths.h"
#include "Engine/Graphics/GraphicsContext.h"
#include "Engine/Graphics/Image.h"

#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Engine {

class Sprite;

/// There is nowhere to show the game. The message is one line, for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The largest rectangle of the screen's shape that fits a window, centred in it. In pixels.
struct Letterbox {
    int Left = 0;
    int Bottom = 0;
    PixelSize Size;

    static Letterbox Fit(PixelSize shape, PixelSize window);
};

/// The desktop window. The screen inside it keeps the shape that the window opened with.
class Window {
public:
    /// Without a size it is a phone's screen, as tall as the desktop allows. Throws `DisplayError`.
    Window(const std::string& title, std::optional<PixelSize> size);

    /// Throws `DisplayError`. The context must go before the window does.
    std::unique_ptr<GraphicsContext> CreateContext();
    void SetIcon(const Sprite& icon);

    Letterbox Screen() const;
    /// From the system's coordinates in the window to screen pixels from the bottom-left corner.
    Vec2 ToScreen(int x, int y) const;

    void Swap();
    /// How many frames a second `Swap` lets through, as far as the system knows; 0 when it does not wait.
    int SwapRate() const;

private:
    /// SDL's video subsystem, on a display that somebody can see.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    PixelSize Pixels() const;

    Video _video;
    PixelSize _shape;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
};

}
