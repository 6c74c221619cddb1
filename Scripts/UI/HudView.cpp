/*
 * Keeps the display over a running night up to date. `Tick` reads the director and rewrites the
 * lamps, cords, timer and labels, so no state of the night is kept here. Announcements take
 * another path: the announcer's event puts them in a queue, and `UpdateToast` shows them one at a
 * time, on unscaled time. `Show` must come before `Tick` has any effect, as the view starts
 * hidden.
 */
#include "Scripts/UI/HudView.h"

#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Run/NightClock.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/UI/ShortText.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::UI {

using namespace UiKit;
using Run::AnnouncementTone;

namespace {

constexpr float CordSize = 26;
constexpr std::size_t MaxWaitingToasts = 4;
constexpr float ToastFadeSeconds = 0.2f;
constexpr float ToastLeavesSeconds = 0.25f; // before its time is up, so that it is gone when the next one comes

Engine::Color ToneColor(AnnouncementTone tone) {
    switch (tone) {
    case AnnouncementTone::Good: return Palette::Trance;
    case AnnouncementTone::Danger: return Palette::ClothRed;
    case AnnouncementTone::Info: break;
    }
    return Palette::Straw;
}

}

HudView::HudView(const Run::NightDirector& director, Run::NightAnnouncer& announcer)
    : View(Layer("HUD")), _director(director) {
    Element& root = Root().PaddingX(32).PaddingTop(40).Displayed(false);

    Element& top = root.Add(Row()).AlignItems(Align::Center).JustifyContent(Justify::SpaceBetween);
    Element& left = top.Add(Row()).AlignItems(Align::Center);
    left.Add(Small("II", Raising(OnPause))).Size(84, 84).PaddingX(0).MarginRight(20);
    _lamps = &left.Add(Text("", 38, Palette::Lamp, true));
    _timer = &top.Add(Text("", 44, Palette::Ivory, true));
    _cords = &top.Add(Row());

    _village = &root.Add(Text("", 28, WithAlpha(Palette::Ivory, 0.7f))).Centered().MarginTop(6);
    _toast = &root.Add(Text("", 34, Palette::Night, true)).Centered().AlignSelf(Align::Center).MarginTop(28);
    _toast->PaddingX(32).PaddingY(12).Pill().Opacity(0).OpacityTransition(ToastFadeSeconds);
    root.Add(Grow());
    _perfects = &root.Add(Text("", 30, Palette::Trance, true)).Centered().MarginBottom(48);

    // Announcements are queued even while the view is hidden, which is why `Show` empties the
    // queue.
    announcer.OnAnnounce.Subscribe(*this, &HudView::Enqueue);
}

void HudView::Show() {
    _toasts.clear();
    // An end time of 0 lets the first new announcement appear at once.
    _toastUntil = 0;
    _toast->Opacity(0).FinishTransitions();
    Root().Displayed(true);
}

void HudView::Hide() {
    Root().Displayed(false);
}

void HudView::Tick(bool bottomIsTaken) {
    // The houses and the village's definition are read below, so nothing is touched until the
    // village is built.
    if (!Root().IsDisplayed() || !_director.VillageRuntime().IsBuilt())
        return;
    ShowLamps();
    ShowCords(_director.Cords().Remaining(), _director.Cords().Max());

    const std::string& name = _director.VillageRuntime().Definition().LocalName;
    if (_director.IsPractice()) {
        _timer->SetText("");
        _village->SetText(ShortText("{}, première ronde", name));
    } else {
        // Rounded up, so that 59.2 seconds reads 1:00 and 0:00 appears only when the time has run
        // out.
        const int seconds = Engine::CeilToInt(_director.Clock().Remaining());
        _timer->SetText(ShortText("{}:{:02}", seconds / 60, seconds % 60));
        _village->SetText(ShortText("{}, nuit {}", name, _director.NightNumber()));
    }

    if (_director.PerfectSpins() > 0 && !_director.IsPractice() && !bottomIsTaken)
        _perfects->SetText(ShortText("Tours parfaits : {}", _director.PerfectSpins()));
    else
        _perfects->SetText("");
    UpdateToast();
}

void HudView::ShowLamps() {
    const auto& houses = _director.VillageRuntime().Houses();
    // A taken house never counts as lit, whatever its lamp says, but it stays in the total.
    const auto lit = std::count_if(houses.begin(), houses.end(), [](const Village::House* house) {
        return !house->IsTaken() && house->Lamp().State() == Village::LampState::Lit;
    });
    _lamps->SetText(ShortText("{}/{}", lit, houses.size()));
}

/// A cord that holds is a disc, a lost one a ring. Bonus cords beyond `max` are not drawn.
void HudView::ShowCords(int remaining, int max) {
    // Dots are added when `max` grows and never removed: if it drops from 5 to 3, the last two are
    // merely hidden below.
    while (std::ssize(_cords->Children()) < max)
        _cords->Add().Size(CordSize, CordSize).MarginX(4).Rounded(CordSize / 2).Border(3, Palette::ClothRed);
    int index = 0;
    for (const auto& dot : _cords->Children()) {
        // With 2 cords left out of 3, this draws two discs and a ring; with 4 out of 3, three
        // discs.
        dot->Displayed(index < max).Background(index < remaining ? Palette::ClothRed : Transparent);
        ++index;
    }
}

void HudView::Enqueue(std::string_view text, AnnouncementTone tone) {
    // When four are already waiting, the newcomer is dropped, so that the queue cannot fall far
    // behind the night. The text is copied, since the view may not outlast the call.
    if (_toasts.size() < MaxWaitingToasts)
        _toasts.push_back({std::string(text), tone});
}

void HudView::UpdateToast() {
    const float now = _director.Time().UnscaledNow();
    // A toast shown at 10 s holds its place until 12.4. It starts to fade just after 12.15 and is
    // gone by about 12.35. This test comes before the next toast is shown, whose opacity of 1 must
    // have the last word.
    if (now > _toastUntil - ToastLeavesSeconds)
        _toast->Opacity(0);
    if (now < _toastUntil || _toasts.empty())
        return;

    const Toast& next = _toasts.front();
    _toast->SetText(next.Text).Background(ToneColor(next.Tone)).Opacity(1);
    _toast->TextColor(next.Tone == AnnouncementTone::Danger ? Palette::Ivory : Palette::Night);
    // Erasing ends the life of `next`, so its text and tone must be used before this.
    _toasts.erase(_toasts.begin());
    _toastUntil = now + ToastSeconds;
}

}
