/*
 * Shows one tip in a coach panel and hides it once its game time has run out. The deadline is
 * checked only in Tick, which must therefore be called regularly while a tip is up.
 */
#include "Scripts/UI/NightTipView.h"

#include "Engine/Base/GameTime.h"
#include "Scripts/Run/Training/NightTips.h"
#include "Scripts/UI/CoachPanel.h"

namespace Kovalune::UI {

NightTipView::NightTipView(const Engine::GameTime& time)
    : View(UiKit::Layer("Conseil")), _time(time), _panel(Root().Add<CoachPanel>()) {}

bool NightTipView::IsShown() const {
    return _panel.IsShown();
}

// A second tip replaces the first and restarts the wait: shown at 12 s, it goes at the first Tick
// from 19 s on.
void NightTipView::Show(const Run::Training::NightTip& tip) {
    _panel.Say(tip.Title, tip.Text);
    _until = _time.Now() + Seconds;
}

void NightTipView::Hide() {
    _panel.Dismiss();
}

void NightTipView::Tick() {
    if (IsShown() && _time.Now() >= _until)
        Hide();
}

}
