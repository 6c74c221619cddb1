#pragma once

#include "Engine/UI/View.h"
#include "Scripts/Run/NightAnnouncer.h"
#include "Scripts/UI/UiKit.h"

namespace Kovalune::Run {
class NightDirector;
}

namespace Kovalune::UI {

/// What lies over a running night: lamps, time, cords, perfect spins, and the announcements one after another. It
/// reads the night every frame. Only its pause button takes touches; the rest reach the guardian.
class HudView final : public View {
public:
    static constexpr float ToastSeconds = 2.4f; ///< Real time: announcements run on through a pause.

    Engine::Event<> OnPause;

    HudView(const Run::NightDirector& director, Run::NightAnnouncer& announcer);

    /// Forgets the announcements made before.
    void Show();
    void Hide();
    /// `bottomIsTaken`: a tip covers the place of the perfect spins.
    void Tick(bool bottomIsTaken);

private:
    struct Toast {
        std::string Text;
        Run::AnnouncementTone Tone;
    };

    void ShowLamps();
    void ShowCords(int remaining, int max);
    void Enqueue(std::string_view text, Run::AnnouncementTone tone);
    void UpdateToast();

    const Run::NightDirector& _director;
    std::vector<Toast> _toasts; // waiting, oldest first
    Label* _lamps;
    Label* _timer;
    Element* _cords;
    Label* _village;
    Label* _toast;
    Label* _perfects;
    float _toastUntil = 0; // real time
};

}
