#pragma once

#include "Engine/Base/Color.h"
#include "Scripts/Village/VillageModuleBase.h"

#include <string>

namespace Engine {
class SpriteRenderer;
}

namespace Kovalune::Village {

/// A track through the plaza. After a warning something rushes along it, each way in turn: it dispels the spirits in
/// its path, and throws the guardian aside, stunned.
class SweepHazardModule final : public VillageModuleBase {
public:
    /// Raised once the vehicle has left the village.
    Engine::Event<> OnSwept;

    void Map(Engine::JsonMapper& json) override;
    void Update() override;

private:
    void OnActivated() override;
    void ScheduleNext(float delay);
    void Warn();
    void StartSweep();
    void Sweep();
    void PlaceVehicle();
    void Strike();

    /// Turns a measure along and across the track into x and y, and back.
    Engine::Vec2 OnTrack(Engine::Vec2 measure) const {
        return _horizontal ? measure : Engine::Vec2(measure.y, measure.x);
    }

    /// From out of sight on one side to out of sight on the other.
    float RunLength() const;

    bool _horizontal = true;
    float _bandWidth = 1.2f;
    float _length = 2.6f;
    float _speed = 14;
    float _minIntervalSeconds = 16;
    float _maxIntervalSeconds = 26;
    float _warningSeconds = 1.6f;
    float _stunSeconds = 1.2f;
    Engine::Color _color; // white stands for the red of the cloth
    std::string _warningText = "Le train arrive !";

    Engine::SpriteRenderer* _band = nullptr;
    Engine::SpriteRenderer* _vehicle = nullptr;
    float _nextAt = 0; // game time
    bool _warned = false;
    bool _sweeping = false;
    float _progress = 0;
    float _direction = 1; // of the last sweep
};

}
