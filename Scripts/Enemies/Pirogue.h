#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
}

namespace Kovalune::Enemies {

/// A thief's dugout. It fades in, rolls on the water, waits by the shore, and drifts off once its owner has gone.
class Pirogue final : public Engine::Component {
public:
    /// `headings` shows the hull from side-on to end-on.
    static Pirogue& Launch(std::vector<const Engine::Sprite*> headings, Engine::Vec2 position, Engine::Object& parent);

    explicit Pirogue(std::vector<const Engine::Sprite*> headings) : _headings(std::move(headings)) {}

    /// Turns toward `position` and moves there.
    void Carry(Engine::Vec2 position);

    /// Moors just below the water's edge.
    void Wait(float waterline);
    void Leave() { _isLeaving = true; }

    Engine::Vec2 Position() const { return Object().Position(); }
    float Opacity() const { return _opacity; }

private:
    void OnCreate() override;
    void Update() override;

    void Head(Engine::Vec2 direction);
    void Draw();

    std::vector<const Engine::Sprite*> _headings;
    Engine::SpriteRenderer* _renderer = nullptr;
    float _opacity = 0;
    bool _isLeaving = false;
};

}
