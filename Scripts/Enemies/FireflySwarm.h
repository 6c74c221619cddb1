#pragma once

#include "Scripts/Enemies/EnemyBase.h"

namespace Kovalune::Enemies {

/// The "lucioles": a cloud of small lights that clings to the guardian and slows it. Only a trance shakes it off.
class FireflySwarm final : public EnemyBase {
public:
    void Map(Engine::JsonMapper& json) override;

private:
    void OnCreate() override;
    bool IsDispelledByGuardian(float distance) const override;
    void Behave(float deltaTime) override;
    void Flutter();

    int _fireflies = 7;
    float _clingDistance = 1.4f;
    float _slowFactor = 0.6f; // put on the guardian
    std::vector<Engine::Object*> _lights;
    float _seed = 0; // where this swarm reads the noise
};

}
