/*
 * Creates a few figures beside the houses and sends them from one random spot to the next,
 * dispelling the actors they come near. Activation seeds the random numbers and fills the list of
 * allies; each update then retargets, moves and animates every ally in turn. An ally changes its
 * target when it arrives or when its time runs out, so one that can't arrive soon still moves on.
 */
#include "Scripts/Village/Modules/AllyPatrolModule.h"

#include "Engine/Base/Json.h"
#include "Scripts/Core/MaterialLibrary.h"
#include "Scripts/Core/Palette.h"
#include "Scripts/Core/ProceduralSprites.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Kovalune::Village {

using namespace Engine;
using namespace Core;

namespace {

constexpr int SeedPerNight = 31;

/// Allies start this many houses apart.
constexpr std::size_t HouseStride = 3;

constexpr float ArrivalDistance = 0.2f;

/// How far from a house's walls an ally's round takes it.
constexpr float Berth = 0.6f;

}

void AllyPatrolModule::Map(JsonMapper& json) {
    json("kind", _kind);
    json("count", _count);
    json("speed", _speed);
    json("reach", _reach);
    json("retargetSeconds", _retargetSeconds);
    _look.Map(json);
}

void AllyPatrolModule::OnActivated() {
    const std::vector<House*>& houses = Village().Houses();
    // Without houses no ally is created, so PickTarget never draws from an empty list.
    if (houses.empty())
        return;
    // The same village and night give the same sequence of draws. The wrapping arithmetic lets a
    // large hash overflow without undefined behaviour.
    _random = Random(
        WrappingAdd(StableHash(Village().Definition().FrenchName), WrappingMultiply(SeedPerNight, NightNumber())));
    const FigureLook::Style style{ProceduralSprites::ShadowWithEyes(Palette::ClothYellow, Palette::Trance),
                                  MaterialLibrary::Lit, 0.8f};
    while (std::ssize(_allies) < _count) {
        // The stride spreads the starts and the remainder wraps them: with 7 houses, the first
        // four allies start at houses 0, 3, 6 and 2.
        const std::size_t index = _allies.size();
        const Vec2 start =
            houses[HouseStride * index % houses.size()]->Position() + Village().Layout().HouseSize() * 0.9f;
        const Figure figure = _look.Create(Object(), fmt::format("Allié {} {}", NameOf(_kind), index + 1), style);
        figure.Root->SetPosition(start);
        // The first target is the start itself, so the first Tick counts it as reached and picks a
        // real one.
        _allies.push_back({figure, start});
    }
}

void AllyPatrolModule::Update() {
    for (Ally& ally : _allies)
        Tick(ally);
}

void AllyPatrolModule::Tick(Ally& ally) {
    const Vec2 from = ally.Root->Position();
    if (Time().Now() >= ally.RetargetAt || glm::distance(from, ally.Target) < ArrivalDistance) {
        ally.Target = PickTarget();
        ally.RetargetAt = Time().Now() + _retargetSeconds;
    }
    const Vec2 to = MoveTowards(from, ally.Target, Speed() * Time().Delta());
    ally.Root->SetPosition(to);
    Animate(ally, to - from);
    Village().DispelActors([&](Vec2 actor) { return glm::distance(actor, to) <= _reach; });
}

float AllyPatrolModule::Speed() const {
    // The factor follows a triangle wave: 1 at 0 s, 2.5 at 0.75 s and 1 again at 1.5 s.
    if (_kind != AllyKind::Panther)
        return _speed;
    // Up to two and a half times as fast and back, every second and a half.
    return _speed * (2.5f - std::abs(Repeat(2 * Time().Now(), 3) - 1.5f));
}

Vec2 AllyPatrolModule::PickTarget() {
    const std::vector<House*>& houses = Village().Houses();
    const float size = Village().Layout().HouseSize();
    const Vec2 house = houses[static_cast<std::size_t>(_random.Next(static_cast<int>(houses.size())))]->Position();
    // Drawn in two statements to fix their order, which the arguments of one call would leave
    // open.
    const float x = _random.Real();
    const float y = _random.Real();
    const Vec2 candidate = house + (Vec2(x, y) - 0.5f) * (size + 2 * Berth);
    // The square around the house also covers the house itself, so a blocked point is swapped for
    // one beside its right wall.
    return Village().Layout().IsBlocked(candidate, _reach) ? house + Vec2(size + Berth, 0) : candidate;
}

void AllyPatrolModule::Animate(Ally& ally, Vec2 step) const {
    if (_look.Frames.empty())
        return;
    const bool spins = _kind == AllyKind::FellowGuardian;
    // The cursor wraps at the number of frames and stands still while the ally does, unless it
    // spins.
    if (spins || LengthSquared(step) > 1e-6f)
        ally.Frame = Repeat(ally.Frame + _look.FrameRate * Time().Delta(), static_cast<float>(_look.Frames.size()));
    ally.Body->SetSprite(_look.FrameAt(ally.Frame));
    // A step that is almost vertical keeps the side the ally last faced.
    if (!spins && std::abs(step.x) > 0.0005f)
        ally.Body->SetFlipX(step.x < 0);
}

}
