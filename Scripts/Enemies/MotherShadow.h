#pragma once

#include "Scripts/Enemies/EnemyBase.h"
#include "Scripts/Enemies/HouseTarget.h"

namespace Kovalune::Enemies {

/// The "ombre mère", the night's boss, who drifts from lamp to lamp. The guardian's aura and dash do nothing to her:
/// only its perfect dashes made close by wound her, and every wound splits owls off. Whatever else drives spirits off
/// (a talisman, an ally, the shrine, the sweep) drives her off like any other.
class MotherShadow final : public EnemyBase {
public:
    Engine::Event<int> OnWounded;      ///< Carries the wounds still needed.
    Engine::Event<EnemyBase&> OnSplit; ///< Carries each owl, already bound to the night.

    int HitsRemaining() const { return _hitsToDispel - _hits; }

    void Map(Engine::JsonMapper& json) override;

private:
    void OnBound() override;
    bool IsDispelledByGuardian(float) const override { return false; }
    bool CanBePierced() const override { return false; }
    void Behave(float deltaTime) override;

    void HandleDash(Guardian::SpinTiming timing);
    void SplitOwls();

    int _hitsToDispel = 3;
    const Engine::Template* _owlPrefab = nullptr;
    int _owlsPerHit = 2;
    float _blowRange = 2.4f;
    float _perfectReach = 3.4f; // beyond her own radius
    float _retargetSeconds = 1.5f;
    int _hits = 0;
    HouseTarget _target{HouseTarget::Preference::Lit};
    float _flashUntil = 0; // game time
};

}
