#pragma once

#include "Engine/UI/View.h"

namespace Engine {
class GameTime;
}

namespace Kovalune::Run::Training {
struct NightTip;
}

namespace Kovalune::UI {

class CoachPanel;

/// Shows a tip at the bottom of the night for a while.
class NightTipView final : public Engine::UI::View {
public:
    static constexpr float Seconds = 7; ///< Game time: a tip waits through a pause.

    explicit NightTipView(const Engine::GameTime& time);

    bool IsShown() const;

    void Show(const Run::Training::NightTip& tip);
    void Hide();
    void Tick();

private:
    const Engine::GameTime& _time;
    CoachPanel& _panel;
    float _until = 0;
};

}
