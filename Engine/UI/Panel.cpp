/*
 * Runs an interface through its frame: input goes to the pointer router or the focused field,
 * awake elements tick, and a canvas turns the tree into a draw list. Picking, ticking and drawing
 * depend on current bounds, so each calls `LayOut` first, which returns early when nothing is out
 * of date. The screen size is read anew each time, so a resized screen leads to a new layout.
 */
#include "Engine/UI/Panel.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Text.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Drawing/Canvas.h"
#include "Engine/UI/Drawing/PanelPass.h"
#include "Engine/UI/FlexLayout.h"
#include "Engine/UI/TextField.h"

#include <utility>

namespace Engine::UI {

namespace {

/// Handlers of geometry changes may call for another layout. Those that never settle go on in the next frame.
constexpr int MostLayoutsPerFrame = 4;

}

Panel::Panel(Scene& scene) : _scene(scene) {
    _root.Attach(*this);
    scene.System<RenderSettings>().Overlay = PanelPass::FeatureFor(*this);
}

Panel::~Panel() = default;

Fonts& Panel::GetFonts() {
    if (!_fonts)
        _fonts = std::make_unique<Fonts>(_scene.Assets().Folder() / "Fonts");
    return *_fonts;
}

float Panel::PixelsPerUnit() const {
    // The lower limit of one pixel keeps divisions by this scale finite when the screen has no
    // width.
    return std::max(_scene.Host().ScreenSize().x, 1.0f) / Width;
}

Vec2 Panel::FromScreen(Vec2 screenPoint) const {
    // On a screen of 540 by 960 pixels the scale is 0.5, so the pixel (270, 0) becomes (540,
    // 1920), the middle of the lower edge.
    return Vec2(screenPoint.x, _scene.Host().ScreenSize().y - screenPoint.y) / PixelsPerUnit();
}

Vec2 Panel::ToScreen(Vec2 panelPoint) const {
    return Vec2(0, _scene.Host().ScreenSize().y) + Vec2(panelPoint.x, -panelPoint.y) * PixelsPerUnit();
}

Element* Panel::Pick(Vec2 panelPoint) {
    LayOut();
    return PointerRouter::Pick(_root, panelPoint);
}

TextField* Panel::Focused() const {
    return _focused && _focused->IsShown() ? _focused.Get() : nullptr;
}

void Panel::Focus(TextField* field) {
    _focused = field;
}

void Panel::LayOut() {
    const Rect bounds{0, 0, Width, _scene.Host().ScreenSize().y / PixelsPerUnit()};
    // A handler that calls this again returns at once; otherwise it would clear the list being
    // walked. The next pass picks up what it changed.
    for (int pass = 0; pass < MostLayoutsPerFrame && !_isLayingOut; ++pass) {
        if (_root._measures.IsArranged && _root.Bounds() == bounds)
            return;
        _rearranged.clear();
        FlexLayout::Arrange(_root, bounds, _rearranged);
        _isLayingOut = true;
        for (Element* element : _rearranged)
            if (element->IsAlive())
                element->OnGeometryChanged.Raise();
        _isLayingOut = false;
    }
}

const DrawList& Panel::BuildDrawList() {
    LayOut();
    if (!_canvas)
        _canvas = std::make_unique<Canvas>(GetFonts());
    return _canvas->Draw(_root, _scene.Host().ScreenSize(), PixelsPerUnit());
}

void Panel::HandleInput() {
    const InputState& input = _scene.Host().Input();
    try {
        HandlePointer(input);
    } catch (...) {
        Log::Exception(std::current_exception(), "a click in the interface");
    }
    // Runs after the pointer, so a field that a click has just hidden gets no keys in this frame.
    _focused = Focused();
    if (_focused)
        HandleKeys(input, *_focused);
}

void Panel::HandlePointer(const InputState& input) {
    const Vec2 point = FromScreen(input.Pointer);
    if (input.WentDown) {
        Element* target = Pick(point);
        // The old field loses the focus before the target hears of the press, so the target's
        // handlers can still set a new one.
        if (target != _focused.Get())
            Focus(nullptr);
        _pointer.Press(target, point);
    } else if (input.WentUp) {
        _pointer.Release(point);
    } else if (input.IsPressed) {
        _pointer.Move(point);
    } else if (input.Wheel != 0) {
        PointerRouter::Roll(Pick(point), input.Wheel);
    }
}

void Panel::HandleKeys(const InputState& input, TextField& field) {
    if (!input.Typed.empty())
        field.Insert(input.Typed);
    for (const Key key : input.Keys) {
        if (Focused() != &field) // Enter has ended the editing
            return;
        if (key == Key::Paste)
            field.Insert(Text::Trim(_scene.Host().Clipboard()));
        else
            field.Press(key);
    }
}

void Panel::Update() {
    // Steps and animations work from the bounds, and may change them in turn.
    LayOut();
    // Ticks run over a copy, so whatever is added to `_awake` meanwhile waits for the next frame
    // and does not disturb the loop.
    _ticking.assign(_awake.begin(), _awake.end());
    _awake.clear();
    for (const Handle<Element>& element : _ticking)
        if (element)
            element->Tick(_scene.Time().UnscaledDelta());
    LayOut();
}

}
