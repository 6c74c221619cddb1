#pragma once

#include "Engine/UI/View.h"
#include "Scripts/UI/UiKit.h"

namespace Engine {
class GameTime;
}

namespace Kovalune::UI {

/// The opening: eyes flee a lamp, the guardian springs out of its light, the title comes in. It covers everything,
/// runs on real time, and destroys its root once it has faded out.
class SplashView final : public View {
public:
    Engine::Event<> OnGong;
    Engine::Event<> OnTitle;
    Engine::Event<> OnFinished; ///< The root is gone by then.

    /// Art that is missing is simply not drawn.
    SplashView(const Engine::GameTime& time, std::span<const Engine::Sprite* const> spinFrames,
               const Engine::Sprite* cap, const Engine::Sprite* flame);

    /// `brief` plays it faster, for those who have seen it before.
    void Play(bool brief);
    /// Jumps to the fade-out, as a tap does.
    void Skip();

private:
    void Tick();
    void Apply(float t, float delta);
    void PoseGuardian(float t, float delta);

    const Engine::GameTime& _time;
    std::vector<const Engine::Sprite*> _frames;
    Element* _eyes;
    Element* _body;
    Element* _cap;
    Element* _flame;
    Label* _title;
    Label* _motto;
    float _elapsed = 0; // the splash's own seconds, which run at `_pace`
    float _pace = 1;
    float _last = 0; // real time of the step before
    float _framePosition = 0;
    bool _gong = false;
    bool _titled = false;
};

}
