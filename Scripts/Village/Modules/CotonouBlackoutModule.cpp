/*
 * Waits for a deadline, cuts the lamps in half of the village, then draws the next deadline. The
 * waits shrink as the nights go by. Until activation the deadline is infinite, so Update does
 * nothing.
 */
#include "Scripts/Village/Modules/CotonouBlackoutModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;

namespace {

constexpr float ShortestInterval = 10;
constexpr float CutDamage = 0.8f;

}

void CotonouBlackoutModule::Map(JsonMapper& json) {
    json("minIntervalSeconds", _minIntervalSeconds);
    json("maxIntervalSeconds", _maxIntervalSeconds);
    json("firstDelaySeconds", _firstDelaySeconds);
    json("secondsPerNight", _secondsPerNight);
}

void CotonouBlackoutModule::OnActivated() {
    _nextAt = Time().Now() + _firstDelaySeconds;
}

void CotonouBlackoutModule::Update() {
    if (Time().Now() < _nextAt)
        return;
    const int count = CutDistrict();
    const float interval = Chance().Range(_minIntervalSeconds, _maxIntervalSeconds) -
                           _secondsPerNight * static_cast<float>(NightNumber() - 1);
    // The floor holds on late nights: on night 10 a draw of 22 becomes 22 - 1.5 * 9 = 8.5, and is
    // raised to 10.
    _nextAt = Time().Now() + std::max(interval, ShortestInterval);
    OnBlackout.Raise(count);
    if (count > 0)
        Announce("Délestage ! Un quartier vacille", true);
}

int CotonouBlackoutModule::CutDistrict() {
    // Two draws choose one of four directions; the houses on that side of the centre, or level
    // with it, are cut.
    const Vec2 axis = Chance().Real() < 0.5f ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 side = Chance().Real() < 0.5f ? -axis : axis;
    const Vec2 center = Village().Layout().Bounds().Center();
    int count = 0;
    for (House* house : Village().Houses()) {
        // Lamps that already flicker or are out are neither damaged nor counted.
        if (glm::dot(house->Position() - center, side) >= 0 && !house->IsTaken() &&
            house->Lamp().State() == LampState::Lit) {
            house->Lamp().Flicker(CutDamage);
            ++count;
        }
    }
    return count;
}

}
