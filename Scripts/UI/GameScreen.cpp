/*
 * Handles what full-screen pages share: attaching to the placed page, coming to the front, fading
 * in and hiding.
 */
#include "Scripts/UI/GameScreen.h"

namespace Kovalune::UI {

GameScreen::GameScreen(std::string name, float veil)
    : View(UiKit::Screen(std::move(name), veil)), _hidesVillage(veil >= 1) {
    Root().OpacityTransition(FadeSeconds);
}

void GameScreen::Place(Element& page) {
    _page = page;
}

void GameScreen::Show() {
    if (_page)
        AttachTo(*_page);
    Root().BringToFront();
    // Finishing the transition at 0 makes the page start from nothing; otherwise the two opacities
    // would merge.
    Root().Displayed(true).Opacity(0).FinishTransitions().Opacity(1);
}

void GameScreen::Hide() {
    Root().Displayed(false);
}

void GameScreen::OnceSettled(std::function<void()> then) {
    Root().After(SettleMilliseconds, std::move(then));
}

}
