/*
 * Connects the game to a desktop window: SDL's events become input and app events, and drawn
 * frames go to the screen. BeginFrame does the pacing: it sits out the time spent minimised, waits
 * until the next frame is due, empties SDL's queue through Take and measures the frame. Draw then
 * uses the letterbox that BeginFrame stored. The `_minimised` flag, kept by the window events,
 * holds up the one and skips the other.
 */
#include "Engine/Host/WindowHost.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Renderer.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <random>
#include <thread>

namespace Engine {

namespace {

constexpr std::chrono::milliseconds MinimisedNap{100};

DeviceInfo DescribeDesktop() {
    utsname system{};
    uname(&system);
    return {Platform::Desktop, fmt::format("PC {}", system.machine),
            fmt::format("{} {}", system.sysname, system.release), SDL_GetSystemRAM()};
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    // Holding the key down counts as one Back, while the editing keys below repeat with the
    // keyboard.
    case SDLK_AC_BACK: return event.repeat == 0 ? std::optional(Key::Back) : std::nullopt;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    // Only with Ctrl is this a command; a plain v arrives as text through SDL_TEXTINPUT.
    case SDLK_v: return (event.keysym.mod & KMOD_CTRL) != 0 ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

}

// The window takes its title from `_app`, and the renderer its context from `_window`, so the
// members have to be initialised in that order.
WindowHost::WindowHost(WindowSettings settings, const Assets& assets)
    : _openedAt(settings.OpenedAt), _app(std::move(settings.App)), _device(DescribeDesktop()),
      _window(_app.Name, settings.Size), _screen(_window.Screen()),
      _renderer(std::make_unique<Renderer>(_window.CreateContext(), assets.Folder() / "Shaders")) {
    if (settings.Icon != nullptr)
        _window.SetIcon(*settings.Icon);
    // A desktop has none of a phone's services, and that is no failure to warn the player of.
    _bridge.Answer(StandInBridge::ActivityClass, "getSystemService",
                   [](const DeviceArguments&) { return DeviceValue(); });
}

WindowHost::~WindowHost() = default;

double WindowHost::Seconds() const {
    // A steady clock is unaffected by changes to the system's date. It counts from the time given
    // in the settings, not from the making of this object.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _openedAt).count();
}

std::int32_t WindowHost::ChanceSeed() {
    return static_cast<std::int32_t>(std::random_device()());
}

ScreenReader* WindowHost::ScreenReadBack() {
    return &_renderer->Reader();
}

void WindowHost::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("The address could not be opened ({}).", SDL_GetError());
}

std::string WindowHost::Clipboard() const {
    // SDL allocates the text and the caller must release it with SDL_free, which the pointer does
    // after the copy into the string.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("The clipboard could not be written ({}).", SDL_GetError());
}

bool WindowHost::KeepsScreenAwake() const {
    // SDL's own setting is the only record of this state, with the sense reversed: awake means
    // that the screen saver is disabled.
    return SDL_IsScreenSaverEnabled() == SDL_FALSE;
}

void WindowHost::SetKeepsScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

double WindowHost::BeginFrame(std::vector<AppEvent>& events) {
    const auto takeEvents = [&] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            Take(event, events);
    };

    // As on a phone, the app gets one frame to learn that it is in the background, and then no time until it is back.
    while (_minimised && !_quitting) {
        std::this_thread::sleep_for(MinimisedNap);
        // Forgets when the last frame began, so that the time spent minimised is not handed to the
        // game as one huge frame.
        _frameBegunAt.reset();
        takeEvents();
    }

    // The wait comes before the events, so input that arrives during it still counts for this
    // frame.
    WaitForFrame();
    takeEvents();
    _input.BeginFrame();
    // Read after the events, so that a resize takes effect in this frame, and then kept until the
    // next one.
    _screen = _window.Screen();

    const double now = Seconds();
    // Stores the new beginning and subtracts the old one. On the first frame, or after being
    // minimised, there is no old one, and the result is one nominal frame: 1/60 s at a target of
    // 60.
    return now - std::exchange(_frameBegunAt, now).value_or(now - 1.0 / _targetFrameRate);
}

void WindowHost::Draw(Scene& scene) {
    if (_minimised)
        return;
    _renderer->Draw(scene, _screen.Size);
    _renderer->Present(_screen.Left, _screen.Bottom);
    _window.Swap();
}

void WindowHost::WaitForFrame() {
    // A display of the same rate paces the frames itself, and a second clock would beat against it. Ours then runs a
    // little ahead, only in case the driver does not really wait.
    const bool displayPaces = std::abs(_window.SwapRate() - _targetFrameRate) <= 1;
    // At a target of 60 on a display of 59 to 61 Hz the period is about 16.2 ms instead of 16.7,
    // so the swap does the real waiting. A swap rate of 0 gives the full period.
    const double period = (displayPaces ? 0.97 : 1.0) / _targetFrameRate;
    const double now = Seconds();
    // When the frame is already late the duration is negative, and the sleep returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(_frameDueAt - now));
    // Counts from the due time, so small delays are made up, but by no more than half a period.
    // With a period of 10 ms and a frame due at 100, arriving at 103 makes the next due at 110;
    // arriving at 130 makes it 135, so a long stall brings no burst of frames.
    _frameDueAt = std::max(_frameDueAt, now - period / 2) + period;
}

void WindowHost::Take(const SDL_Event& event, std::vector<AppEvent>& events) {
    switch (event.type) {
    case SDL_QUIT: Quit(); break;
    case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event, events); break;
    case SDL_MOUSEMOTION: _input.MovePointer(_window.ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: _input.Scroll(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: _input.Type(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN: // SDL reports the first finger on a touch screen as this button too
        if (event.button.button == SDL_BUTTON_LEFT)
            _input.Press(_window.ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _input.Release(_window.ToScreen(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key))
            _input.PressKey(*key);
        break;
    default: break;
    }
}

void WindowHost::TakeWindowEvent(int change, std::vector<AppEvent>& events) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The exchange lets through only the first of several such events, so a window both
        // minimised and hidden reports one move to the background.
        if (!std::exchange(_minimised, true))
            events.push_back(AppEvent::WentToBackground);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Nothing is reported unless the window was away, as when it is first shown or is
        // maximised from its normal size.
        if (std::exchange(_minimised, false))
            events.push_back(AppEvent::CameToForeground);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _input.Release(); // the button may come up in another window
        events.push_back(AppEvent::LostFocus);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(AppEvent::GainedFocus); break;
    default: break;
    }
}

}
