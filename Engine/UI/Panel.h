#pragma once

#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/Text/Fonts.h"

namespace Engine {
class Scene;
struct InputState;
}

namespace Engine::UI {

class TextField;
struct DrawList;

/// A scene's interface: `scene.System<UI::Panel>()`. It is 1080 units wide on every screen, and as high as the
/// screen's shape makes it. Panel points run from the top-left corner; screen points are pixels from the bottom-left.
class Panel {
public:
    static constexpr float Width = 1080;

    explicit Panel(Scene& scene);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();

    Event<> OnTap; ///< A button was clicked, and its action is about to run.

    /// Covers the screen and lets touches through.
    Element& Root() { return _root; }
    Fonts& GetFonts();

    Vec2 FromScreen(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 panelPoint) const;

    /// The topmost element that takes the pointer there, if any.
    Element* Pick(Vec2 panelPoint);
    /// Whether a touch there belongs to the interface rather than to what lies behind it.
    bool TakesTouchAt(Vec2 screenPoint) { return Pick(FromScreen(screenPoint)) != nullptr; }

    /// The field that receives the keys, if any.
    TextField* Focused() const;
    void Focus(TextField* field);

    /// Brings every element's bounds up to date, which otherwise happens at the end of the frame. Free when nothing
    /// has changed.
    void LayOut();

    /// The triangles of the interface as it stands, valid until the next call.
    const DrawList& BuildDrawList();

    // The phases of a frame, called by the runtime.

    void HandleInput();
    /// Ends a press without a click, when the app is interrupted.
    void CancelPress() { _pointer.Cancel(); }
    /// Scheduled steps, transitions and scrolling, then the layout.
    void Update();
    void FreeDead() { _dead.clear(); }

private:
    friend class Element;
    friend class PanelPass;

    float PixelsPerUnit() const;
    void HandlePointer(const InputState& input);
    void HandleKeys(const InputState& input, TextField& field);

    Scene& _scene;
    std::unique_ptr<Fonts> _fonts;   // loaded for the first text
    std::unique_ptr<Canvas> _canvas; // made for the first frame that is drawn
    Element _root{"Panel"};
    std::vector<std::unique_ptr<Element>> _dead;
    std::vector<Handle<Element>> _awake, _ticking;
    std::vector<Element*> _rearranged;
    bool _isLayingOut = false;
    PointerRouter _pointer;
    Handle<TextField> _focused;
};

}
