#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Scripts/Core/Palette.h"

#include <span>
#include <vector>

namespace Kovalune::Core {
class DrumConductor;
}

namespace Kovalune::Guardian {

class GuardianController;

/// Draws the guardian: its turning straw, its cap, its aura, the ring that closes in on each beat, and its fall.
/// It only reads the game. Its parts are kept in depth order by a `YSorted`, which it adds when there is none.
class GuardianVisual final : public Engine::Component {
public:
    /// The time to leave after `PlayFall`, so that the fall is seen to its end.
    static constexpr float FallSeconds = 2.4f;

    Engine::Event<> OnStrawFell;
    Engine::Event<> OnStatuetteLanded;

    void Bind(Engine::Handle<GuardianController> controller, Engine::Handle<Core::DrumConductor> drum);

    /// The straw spins down and collapses, and a statuette is left where it stood. Ignored while fallen.
    void PlayFall();

    /// Ends any fall and shows the guardian standing.
    void Restore();

    /// Dresses it as one of the brotherhood. No frames, or no pile, keeps the ones it had.
    /// `capLift` is in body heights and `capScale` relative to the body.
    void SetGuardian(std::span<const Engine::Sprite* const> spinFrames, const Engine::Sprite* pile,
                     Engine::Color auraColor, float capLift, float capScale);

    /// Null for a bare head.
    void SetCap(const Engine::Sprite* cap);

    /// The art that every guardian shares. Without a statuette none pops up; without a shadow a soft one is drawn.
    void SetProps(const Engine::Sprite* statuette, const Engine::Sprite* shadow);

    bool ShowBeatRing() const { return _showBeatRing; }
    void SetShowBeatRing(bool show) { _showBeatRing = show; }

private:
    using Part = Engine::Handle<Engine::SpriteRenderer>;

    void OnCreate() override;
    void Update() override;

    Part CreatePart(std::string name, const Engine::Sprite* sprite, int depthOffset);
    float BodyScale() const;
    const Engine::Sprite* CurrentFrame() const;
    void Spin(float framesPerSecond);

    void UpdateBody();
    void UpdateGround();
    void UpdateAura();
    void UpdateGlow();
    void UpdateBeatRing();

    Engine::Task<> Fall();
    Engine::Task<> PopStatuette();

    Engine::Handle<GuardianController> _controller;
    Engine::Handle<Core::DrumConductor> _drum;

    std::vector<const Engine::Sprite*> _spinFrames;
    const Engine::Sprite* _pile = nullptr;
    Engine::Color _auraColor = Core::Palette::ClothYellow;
    float _capLift = 0;
    float _capScale = 1;
    bool _paintedShadow = false;
    bool _showBeatRing = true;

    Part _ground;
    Part _glow;
    Part _aura;
    Part _beatRing;
    Part _body;
    Part _clothCap;
    Part _statuette;

    float _framePosition = 0; // in frames
    float _pulse = 0;         // 1 on each beat, then fading
    bool _fallen = false;
    Engine::Routine _fall;
};

}
