#pragma once

#include "Engine/UI/View.h"
#include "Scripts/Run/Training/FirstRound.h"
#include "Scripts/UI/UiKit.h"

namespace Engine {
class Camera;
}

namespace Kovalune::Run {
class NightDirector;
namespace Training {
class FirstRoundStage;
}
}

namespace Kovalune::UI {

class CoachPanel;
class FingerHint;
class ProgressBand;

/// The voice of the practice night: the lesson on a card, and a hand that mimes it when the player hesitates. It only
/// watches the night. Its timers are game time, and so stand still in a pause.
class RoundCoach final : public View {
public:
    Engine::Event<> OnSkip;

    RoundCoach(Run::Training::FirstRoundStage& stage, const Run::NightDirector& director, const Engine::Camera& camera);

    void Show();
    void Hide();
    void Tick();

private:
    void BuildFooter();
    void CountBeat(int beat);
    void UpdatePanel();
    void SayLesson(Run::Training::RoundStep step);
    std::string_view TextFor(Run::Training::RoundStep step) const;
    void UpdateFinger();
    void ShowDrag(Engine::Vec2 from, Engine::Vec2 to, float cycle);
    void ShowFlick(Engine::Vec2 from, float phase);
    void ShowCircle(Engine::Vec2 center, float seconds);
    Engine::Vec2 ToPanel(Engine::Vec2 world) const;
    float Now() const;

    const Run::Training::FirstRoundStage& _stage;
    const Run::NightDirector& _director;
    const Engine::Camera& _camera;
    FingerHint& _finger;
    CoachPanel& _panel;
    ProgressBand& _charge;
    std::vector<Element*> _marks;
    std::string_view _praise; // for the last step completed
    float _lastTouch = 0;
    float _missUntil = 0;
    int _beat = 0;
};

}
