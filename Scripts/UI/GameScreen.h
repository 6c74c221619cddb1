#pragma once

#include "Engine/UI/View.h"
#include "Scripts/UI/UiKit.h"

namespace Kovalune::UI {

/// A full-screen page. It fades in when shown and vanishes at once when hidden. Pages build their content under
/// `Root()`, and only ever raise events: acting on the game is the flow's business.
class GameScreen : public View {
public:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr int SettleMilliseconds = 300;

    /// Its background is opaque, so the world behind it need not be drawn.
    bool HidesVillage() const { return _hidesVillage; }
    /// From `Show` to `Hide`, even under something else.
    bool IsVisible() const { return Root().IsDisplayed(); }

    /// Names the element that the first `Show` attaches it to.
    void Place(Element& page);
    /// Brings it to the front and fades it in, from nothing even if it was visible.
    void Show();
    void Hide();
    /// Runs `then` when a fade begun now is surely over, even if the screen is hidden by then.
    void OnceSettled(std::function<void()> then);

protected:
    /// `veil` is the alpha of the background.
    GameScreen(std::string name, float veil);

private:
    Engine::Handle<Element> _page;
    bool _hidesVillage;
};

}
